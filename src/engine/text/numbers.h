// Reading and writing the whole numbers of the mark-up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The number formed by the leading decimal digits (no sign, no blanks); `fallback` when there is
// none or it does not fit.
int ParseIntDef(std::string_view text, int fallback);

// The same for hexadecimal digits after an optional "#". A further "#" counts as the digit 0.
int ParseHexDef(std::string_view text, int fallback);

// Upper-case hexadecimal digits, padded with zeros to `width`. A negative number has no digits.
std::string IntToHexPad(int number, std::size_t width);

// An upper-case roman numeral in the form that page numbers have always had: without D, XL and CD
// (40 is XXXX, 500 is CCCCC, 800 is CCM). Empty for numbers below 1.
std::string IntToRoman(int number);

// Lower-case letter numbering: 1 is "a", 26 is "z", 27 is "ba". Empty for numbers below 1.
std::string IntToLetters(int number);

}  // namespace engine
