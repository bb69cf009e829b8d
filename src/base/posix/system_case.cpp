#include "base/system_case.h"

#include "base/ascii.h"

namespace base {
namespace {

constexpr unsigned char kFirstAccentedSmall = 0xE0;
constexpr unsigned char kDivisionSign = 0xF7;
constexpr unsigned char kSmallYWithDiaeresis = 0xFF;

// Code page 1252 as Windows folds it: the small letters from 0xE0 lie 0x20 above their capitals,
// as in ASCII, all but the division sign, which sits among them, and the last. Four small letters
// have their capitals elsewhere. The sharp s, the micro sign and the ordinal indicators have no
// capital in the code page and stay.
char ToUpper1252(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= kFirstAccentedSmall && byte != kDivisionSign && byte != kSmallYWithDiaeresis) {
    return static_cast<char>(byte - 0x20);
  }
  switch (byte) {
    case 0x9A:
      return '\x8A';  // s with caron
    case 0x9C:
      return '\x8C';  // oe
    case 0x9E:
      return '\x8E';  // z with caron
    case 0xFF:
      return '\x9F';  // y with diaeresis
    default:
      return ToUpper(c);
  }
}

}  // namespace

std::string ToUpperAsSystem(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper1252(c);
  return upper;
}

}  // namespace base
