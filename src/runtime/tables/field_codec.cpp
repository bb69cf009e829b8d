/*
 * Converts between a `Value` and the fixed-width bytes that a record holds for it, choosing the
 * form by the field's type. Numbers, dates and logicals are spelled out as characters, while
 * integers, doubles, currency and date-times are little-endian binary. Encoding throws for a
 * number that does not fit, whereas decoding falls back to zero or an empty value. Memo fields
 * hold only a block number here and have their own pair of functions.
 */
#include "runtime/tables/field_codec.h"

#include <bit>
#include <cmath>
#include <limits>

#include "base/ascii.h"
#include "base/bytes.h"
#include "runtime/conversion.h"
#include "runtime/error.h"

namespace runtime {
namespace {

constexpr double kCurrencyScale = 10000;
constexpr int kMillisecondsPerSecond = 1000;
constexpr std::size_t kBinaryBlockWidth = 4;
// The explicit length keeps the zero byte in the view; built from the literal alone it would end
// before it.
constexpr std::string_view kPadding(" \0", 2);

[[noreturn]] void ThrowOverflow(const Field& field) {
  throw Error(ErrorCode::kValueOverflow, "The number does not fit field " + field.name + ".");
}

template <typename T>
std::string Bytes(T number) {
  std::string bytes;
  base::AppendLittleEndian(bytes, number);
  return bytes;
}

// `digits` leaves out the sign bit, so for 32 bits the limit is 2147483648: its negative still
// fits, the number itself does not. The upper test is `>=` because the largest 64-bit integer has
// no exact double. It must come before the cast, which is undefined for a number out of range.
template <typename T>
std::string WholeNumberBytes(const Field& field, double whole) {
  const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
  if (!std::isfinite(whole) || whole < -limit || whole >= limit) ThrowOverflow(field);
  return Bytes(static_cast<T>(whole));
}

// A text that starts with an asterisk counts as an overflow, and so do infinities and NaN.
std::string DecimalBytes(const Field& field, double number) {
  std::string text = NumberToText(number, field.width, field.decimals);
  if (!std::isfinite(number) || text.starts_with('*')) ThrowOverflow(field);
  return text;
}

// 5 March 2024 becomes 20240305. The zeros on the left keep a year below 1000 at eight digits.
std::string DateBytes(const Field& field, Date date) {
  if (date.empty()) return BlankBytes(field);
  return base::PadLeft(std::to_string(date.year() * 10000 + date.month() * 100 + date.day()), 8,
                       '0');
}

// Undoes `DateBytes` by division: 20240305 gives 2024, then 202403 % 100 = 3, then 5. Blank bytes
// parse as nothing and so give the parts 0, 0, 0.
Date DecodeDate(std::string_view bytes) {
  const auto digits = static_cast<int>(base::ParseInt(bytes).value_or(0));
  return Date::FromParts(digits / 10000, digits / 100 % 100, digits % 100);
}

// The day number comes first, then the milliseconds since midnight, rounded to the nearest second:
// 1499 gives 1 and 1500 gives 2. Widening to 64 bits keeps the added half second from overflowing.
DateTime DecodeDateTime(std::string_view bytes) {
  const Date date = Date::FromJulianDay(base::LoadLittleEndian<std::int32_t>(bytes));
  const std::int64_t milliseconds = base::LoadLittleEndian<std::int32_t>(bytes, 4);
  return DateTime(date, (milliseconds + kMillisecondsPerSecond / 2) / kMillisecondsPerSecond);
}

double Finite(double number) { return std::isfinite(number) ? number : 0; }

}  // namespace

std::string BlankBytes(const Field& field) {
  using enum FieldType;
  const auto width = static_cast<std::size_t>(field.width);
  // Binary fields are blank as zero bytes, the others as spaces. For a memo the width decides,
  // since four bytes hold a binary block number and other widths hold digits.
  const bool binary = field.type == kInteger || field.type == kDouble || field.type == kCurrency ||
                      field.type == kDateTime || (field.IsMemo() && width == kBinaryBlockWidth);
  std::string bytes(width, binary ? '\0' : ' ');
  return bytes;
}

Value DecodeValue(const Field& field, std::string_view bytes) {
  switch (field.type) {
    case FieldType::kNumber:
    case FieldType::kFloat:
      return Finite(LeadingNumber(bytes));
    case FieldType::kDate:
      return DecodeDate(bytes);
    case FieldType::kLogical:
      return base::Contains("TtYy", bytes);
    case FieldType::kInteger:
      return base::LoadLittleEndian<std::int32_t>(bytes);
    case FieldType::kDouble:
      return Finite(std::bit_cast<double>(base::LoadLittleEndian<std::uint64_t>(bytes)));
    case FieldType::kCurrency:
      return static_cast<double>(base::LoadLittleEndian<std::int64_t>(bytes)) / kCurrencyScale;
    case FieldType::kDateTime:
      return DecodeDateTime(bytes);
    default:
      return bytes;
  }
}

std::string EncodeValue(const Field& field, const Value& value) {
  const auto width = static_cast<std::size_t>(field.width);
  switch (field.type) {
    case FieldType::kNumber:
    case FieldType::kFloat:
      return DecimalBytes(field, value.number());
    case FieldType::kDate:
      return DateBytes(field, value.date());
    case FieldType::kLogical:
      return value.logical() ? "T" : "F";
    case FieldType::kInteger:
      // The fraction is dropped before the range check, so 2147483647.5 still fits.
      return WholeNumberBytes<std::int32_t>(field, std::trunc(value.number()));
    case FieldType::kDouble:
      if (!std::isfinite(value.number())) ThrowOverflow(field);
      return Bytes(std::bit_cast<std::uint64_t>(value.number()));
    case FieldType::kCurrency:
      // Four decimals are kept: 12.34567 is stored as 123457 and reads back as 12.3457.
      return WholeNumberBytes<std::int64_t>(field, std::round(value.number() * kCurrencyScale));
    case FieldType::kDateTime:
      return Bytes<std::int32_t>(value.datetime().date().julian_day()) +
             Bytes<std::int32_t>(value.datetime().seconds_after_midnight() *
                                 kMillisecondsPerSecond);
    default:
      return base::PadRight(std::string_view(value.text()).substr(0, width), width);
  }
}

std::optional<std::uint32_t> DecodeMemoBlock(std::string_view bytes) {
  // Taken as a number, four spaces would be block 538976288.
  if (bytes.size() == kBinaryBlockWidth) {
    // Some programs blank this field like any other.
    return bytes == "    " ? 0 : base::LoadLittleEndian<std::uint32_t>(bytes);
  }
  const std::string_view digits = base::Trim(bytes, kPadding);
  // Digits that do not parse become -1, which the range check below turns into nothing; an
  // all-blank field is block 0 instead.
  const std::int64_t block = digits.empty() ? 0 : base::ParseInt(digits).value_or(-1);
  if (block < 0 || block > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(block);
}

// Block 0 means no memo and is written as a blank field, which `DecodeMemoBlock` reads as 0 again.
std::string EncodeMemoBlock(const Field& field, std::uint32_t block) {
  const auto width = static_cast<std::size_t>(field.width);
  if (block == 0) return BlankBytes(field);
  return width == kBinaryBlockWidth ? Bytes(block) : base::PadLeft(std::to_string(block), width);
}

}  // namespace runtime
