/*
 * Converts whole numbers from decimal and hexadecimal text, and to hexadecimal, roman and letter
 * form. Both readers share one digit loop, which stops at the first character that is no digit.
 * The hexadecimal and letter writers collect the lowest digit first and reverse the result at the
 * end.
 */
#include "engine/text/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/ascii.h"

namespace engine {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The value of a digit, or -1.
int DigitValue(char c, int radix) {
  if (radix == 10) return base::IsDigit(c) ? c - '0' : -1;
  return c == '#' ? 0 : base::HexDigitValue(c);
}

int ParseLeadingDigits(std::string_view text, int radix, int fallback) {
  if (text.empty() || DigitValue(text.front(), radix) < 0) return fallback;
  std::int64_t value = 0;
  for (const char c : text) {
    const int digit = DigitValue(c, radix);
    if (digit < 0) break;
    value = value * radix + digit;
    // Checking after each digit keeps the 64-bit value itself from overflowing, however long the
    // text is.
    if (value > std::numeric_limits<int>::max()) return fallback;
  }
  return static_cast<int>(value);
}

struct Numeral {
  int value;
  std::string_view letters;
};

// Values must fall from row to row, since IntToRoman takes each as often as it fits: 49 gives XXXX
// and then IX.
constexpr Numeral kNumerals[] = {
    {1000, "M"}, {900, "CM"}, {800, "CCM"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {10, "X"},   {9, "IX"},   {5, "V"},     {4, "IV"},  {1, "I"},
};

}  // namespace

int ParseIntDef(std::string_view text, int fallback) {
  return ParseLeadingDigits(text, 10, fallback);
}

int ParseHexDef(std::string_view text, int fallback) {
  if (text.starts_with('#')) text.remove_prefix(1);
  return ParseLeadingDigits(text, 16, fallback);
}

std::string IntToHexPad(int number, std::size_t width) {
  std::string digits = number == 0 ? "0" : "";
  for (; number > 0; number /= 16) digits += kHexDigits[static_cast<std::size_t>(number % 16)];
  // The zeros go at the end because the digits are still reversed: 10 at width 2 is "A", then
  // "A0", then "0A".
  digits.resize(std::max(width, digits.size()), '0');
  return {digits.rbegin(), digits.rend()};
}

std::string IntToRoman(int number) {
  std::string roman;
  for (const Numeral& numeral : kNumerals) {
    for (; number >= numeral.value; number -= numeral.value) roman += numeral.letters;
  }
  return roman;
}

std::string IntToLetters(int number) {
  if (number < 1) return {};
  std::string letters;
  // Counting from 0 makes "a" the zero digit: 27 becomes 26, which yields "a", then "b", reversed
  // to "ba".
  int rest = number - 1;
  do {
    letters += static_cast<char>('a' + rest % 26);
    rest /= 26;
  } while (rest > 0);
  return {letters.rbegin(), letters.rend()};
}

}  // namespace engine
