#pragma once

#include <string>
#include <string_view>

namespace loader {

// The text between the `occurrence`-th "<tag>" and the next "</tag>", both found in any case; empty
// when either is missing.
std::string XmlExtractTagContents(std::string_view text, std::string_view tag, int occurrence = 1);

}  // namespace loader
