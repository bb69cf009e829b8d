/*
 * Turns the values of a key expression into bytes of one fixed length that compare in the order of
 * the values, and a sought value into the range of keys that match it. `For` pairs a type with a
 * length once, and `Encode` and `Matching` rely on that pair.
 */
#include "runtime/tables/index/key_format.h"

#include <bit>
#include <cstdint>

#include "base/ascii.h"
#include "base/bytes.h"

namespace runtime {
namespace {

// Most significant byte first, with the sign turned over so that negative numbers come first, and
// their other bits too so that the greatest magnitude does.
std::string NumberKey(double number) {
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  const auto bits = std::bit_cast<std::uint64_t>(number);
  std::string key;
  // 1.0 becomes BFF0 and zeros, -1.0 becomes 400F and then all F. Setting the sign bit rather than
  // flipping it gives -0.0 the same key as 0.0.
  base::AppendBigEndian(key, number < 0 ? ~bits : bits | kSign);
  return key;
}

std::string IntegerKey(int number) {
  constexpr std::uint32_t kSign = std::uint32_t{1} << 31;
  std::string key;
  // -1 becomes 7FFFFFFF and 0 becomes 80000000, so they sort in that order as bytes.
  base::AppendBigEndian(key, static_cast<std::uint32_t>(number) ^ kSign);
  return key;
}

double Days(DateTime moment) {
  return moment.date().julian_day() +
         static_cast<double>(moment.seconds_after_midnight()) / DateTime::kSecondsPerDay;
}

}  // namespace

std::size_t KeyFormat::LengthFor(const Value& value) {
  if (value.is_text()) return value.text().size();
  if (value.is_logical()) return 1;
  return value.is_number() || value.is_date() || value.is_datetime() ? sizeof(double) : 0;
}

std::optional<KeyFormat> KeyFormat::For(const Value& sample, std::size_t length) {
  // Text can be cut or padded to the tag's length, so it suits any; other types need their exact
  // length, though numbers may also have the four-byte form.
  const bool suits = sample.is_text() || length == LengthFor(sample) ||
                     (sample.is_number() && length == kIntegerLength);
  if (!suits || length == 0 || length > kMaxKeyLength) return std::nullopt;
  return KeyFormat(sample.type(), length);
}

std::string KeyFormat::Encode(const Value& value) const {
  if (value.is_null()) return base::PadRight("", length_, '\0');
  switch (type_) {
    case Value::Type::kText:
      return base::PadRight(std::string_view(value.text()).substr(0, length_), length_);
    case Value::Type::kLogical:
      return value.logical() ? "T" : "F";
    case Value::Type::kDate:
      return NumberKey(value.date().julian_day());
    case Value::Type::kDateTime:
      return NumberKey(Days(value.datetime()));
    default:
      return length_ == kIntegerLength ? IntegerKey(value.integer()) : NumberKey(value.number());
  }
}

std::optional<KeyRange> KeyFormat::Matching(const Value& value, bool exact) const {
  const std::string key = Encode(value);
  // No integer key equals a fraction such as 2.5.
  if (value.is_number() && length_ == kIntegerLength && value.number() != value.integer()) {
    return std::nullopt;
  }
  if (value.is_text()) {
    const std::string& text = value.text();
    // Blanks at the end are padding, but further characters could never have been stored in a key
    // of this length.
    if (base::TrimRight(text).size() > length_) return std::nullopt;
    // A shorter text matches as a prefix: "AB" at length 4 accepts everything from "AB" with two
    // zero bytes to "AB" with two FF bytes. An empty text thus accepts every key.
    if (!exact && text.size() < length_) {
      return KeyRange{base::PadRight(text, length_, '\0'), base::PadRight(text, length_, '\xFF')};
    }
  }
  return KeyRange{key, key};
}

}  // namespace runtime
