#pragma once

// The mark-up's upper-case names for the operating system's paper and tray codes. A text that is
// no name but begins with a digit is the code itself; any other gives 0.

#include <string_view>

namespace engine {

int ParsePaperSize(std::string_view text);
int ParsePaperTray(std::string_view text);

}  // namespace engine
