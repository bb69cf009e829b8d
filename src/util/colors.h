#pragma once

#include <string>
#include <string_view>

namespace util {

// The colour number (red in the low byte) for a text that begins with a colour name, is "r,g,b" or
// is a number itself; `fallback` for any other. Unlike on the web, "Gray" is lighter than "Silver".
double RGBColor(std::string_view color, double fallback = 0);

// The names for a colour picker, separated by commas. `RGBColor` knows them all.
std::string RGBColors();

// The foreground and the background of a colour pair such as "W+/B". Without a slash, all of it is
// background.
std::string FG(std::string_view pair);
std::string BG(std::string_view pair);

}  // namespace util
