#pragma once

#include <string>
#include <string_view>

namespace util {

// The name of the U.S. state or territory or the Canadian province whose postal code begins `code`
// (any case, "ca" or "CA 90210"). Anything else, "Arizona" too, comes back unchanged.
std::string FullState(std::string_view code);

}  // namespace util
