#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as texts and back.
namespace util {

inline constexpr int kDefaultWidth = 10;

// "Zero" to "Nine"; empty for any other number.
std::string cNum(double number);

// The nearest whole number with a comma every three digits. With a `width` it is padded with blanks
// on the left, or cut, to that many characters.
std::string CommaStr(double number, std::optional<int> width = std::nullopt);

// The number without padding. One that is too wide for `width` loses decimals, then is all "*".
std::string aStr(double number, int width = kDefaultWidth, int decimals = 0);

// The whole part in upper-case hexadecimal digits; empty for a negative number.
std::string Int2Hex(double number);
// Reads hexadecimal digits after an optional "%". Any other character counts as the digit 0.
double UnHex(std::string_view text);

// The whole part in base 2; "0" for a negative number.
std::string BinaryStr(double number);
// Reads base-2 digits. Any character but "1" counts as the digit 0.
double BinaryToInt(std::string_view text);

// A fraction is never odd, and so always even.
bool Odd(double number);
inline bool Even(double number) { return !Odd(number); }
inline bool IsOdd(double number) { return Odd(number); }
inline bool IsEven(double number) { return Even(number); }

inline double Inc(double& number) { return ++number; }

}  // namespace util
