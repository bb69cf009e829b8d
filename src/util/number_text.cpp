#include "util/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "util/text.h"

namespace util {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr int kWidest = 65535;

std::string InBase(double number, int radix) {
  if (!std::isfinite(number) || number < 1) return "0";
  std::string reversed;
  while (number >= 1) {
    reversed += kDigits[static_cast<std::size_t>(std::fmod(number, radix))];
    number = std::floor(number / radix);
  }
  return Reverse(reversed);
}

double FromBase(std::string_view text, std::size_t radix) {
  double number = 0;
  for (const char c : text) {
    const std::size_t digit = kDigits.find(c);
    number = (number * static_cast<double>(radix)) + static_cast<double>(digit < radix ? digit : 0);
  }
  return number;
}

}  // namespace

std::string cNum(double number) {
  constexpr std::array kWords = {"Zero", "One", "Two",   "Three", "Four",
                                 "Five", "Six", "Seven", "Eight", "Nine"};
  const bool is_digit = number >= 0 && number <= 9 && number == std::floor(number);
  return is_digit ? kWords.at(static_cast<std::size_t>(number)) : "";
}

std::string CommaStr(double number, std::optional<int> width) {
  const double whole = std::round(number);
  std::string text = InBase(std::fabs(whole), 10);
  for (std::size_t at = text.size(); at > 3;) text.insert(at -= 3, ",");
  if (whole < 0) text.insert(0, "-");
  if (!width) return text;
  const auto size = static_cast<std::size_t>(std::clamp(*width, 0, kWidest));
  return base::PadLeft(text, size).substr(0, size);
}

std::string aStr(double number, int width, int decimals) {
  return std::string(base::Trim(runtime::NumberToText(number, width, decimals)));
}

std::string Int2Hex(double number) { return number < 0 ? "" : InBase(number, 16); }

double UnHex(std::string_view text) {
  if (text.starts_with('%')) text.remove_prefix(1);
  return FromBase(base::ToUpper(base::Trim(text)), 16);
}

std::string BinaryStr(double number) { return InBase(number, 2); }

double BinaryToInt(std::string_view text) { return FromBase(text, 2); }

bool Odd(double number) { return std::fabs(std::fmod(number, 2)) == 1; }

}  // namespace util
