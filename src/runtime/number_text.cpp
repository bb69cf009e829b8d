// The number half of conversion.h.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/error.h"

namespace runtime {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMaxWidth = 255;

// Drops the noise of binary fractions, so that 0.1 + 0.2 is 0.3 and 1.005 × 100 is 100.5.
double ToSignificantDigits(double number) {
  if (std::abs(number) >= 1e15) return number;
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  std::from_chars(buffer.data(), written.ptr, number);
  return number;
}

template <typename... Precision>
std::string FixedText(double number, Precision... precision) {
  std::array<char, 400> buffer{};  // Any double fits without an exponent.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                     number == 0 ? 0.0 : number,  // Never "-0".
                                     std::chars_format::fixed, precision...);
  return {buffer.data(), written.ptr};
}

std::string RoundedText(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  if (std::abs(number * scale) < 1e15) {
    number = std::round(ToSignificantDigits(number * scale)) / scale;
  }
  return FixedText(number, decimals);
}

// Reads a number at the start of `text` and removes it from there.
std::optional<double> TakeNumber(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !(base::IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
  double number = 0;
  const auto read =
      std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  if (read.ec != std::errc()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(read.ptr - text.data()));
  return negative ? -number : number;
}

}  // namespace

std::string NumberToText(double number) {
  return std::isfinite(number) ? FixedText(ToSignificantDigits(number)) : "*";
}

std::string NumberToText(double number, int width, int decimals) {
  if (width < 0 || width > kMaxWidth || decimals < 0) {
    throw Error(ErrorCode::kInvalidArgument, "The width or number of decimals is invalid.");
  }
  const auto room = static_cast<std::size_t>(width);
  for (int shown = std::min(decimals, 18); shown >= 0 && std::isfinite(number); --shown) {
    const std::string text = RoundedText(number, shown);
    if (text.size() <= room) return base::PadLeft(text, room);
  }
  return std::string(room, '*');
}

double LeadingNumber(std::string_view text) {
  text = base::Trim(text);
  return TakeNumber(text).value_or(0);
}

std::optional<double> ParseNumber(std::string_view text) {
  text = base::Trim(text);
  const std::optional<double> number = TakeNumber(text);
  return text.empty() ? number : std::nullopt;
}

}  // namespace runtime
