#pragma once

#include <string>
#include <string_view>

namespace util {

// The first letter of each blank-separated word in upper case, all others in lower case.
std::string Proper(std::string_view text);

// `Proper`, trimmed and corrected for names and titles: "Smith-Jones", "U.S.A.", "O'Brien" but
// "Don't", and "Jack and Jill".
std::string TrueProper(std::string_view text);

}  // namespace util
