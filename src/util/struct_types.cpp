/*
 * Maps type names to types and converts values to field bytes and back, keeping no state. LengthOf
 * settles a field's size when it is declared, and EncodeField then returns exactly that many bytes
 * for it. The three floating-point types share one encoder and one decoder, which differ only in
 * the FloatLayout they are given.
 */
#include "util/struct_types.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/rounding.h"
#include "runtime/comparison.h"
#include "runtime/error.h"
#include "util/byte_packing.h"

namespace util {
namespace {

using enum StructType;

// In the order of testing: "FLOAT64" also begins with "FLOAT".
constexpr std::pair<std::string_view, StructType> kNames[] = {
    {"BYTE", kByte},           {"WORD", kWord},
    {"HANDLE", kWord},         {"SHORT", kWord},
    {"PASCAL_INTEGER", kWord}, {"LONG", kLong},
    {"DWORD", kLong},          {"@STRING", kPointer},
    {"STRING", kString},       {"PASCAL_STRING", kPascalString},
    {"LOGICAL", kBool},        {"BOOLEAN", kBool},
    {"BOOL", kBool},           {"PASCAL_BOOLEAN", kPascalBool},
    {"DOUBLE", kDouble},       {"FLOAT64", kDouble},
    {"PASCAL_REAL", kReal48},  {"FLOAT48", kReal48},
    {"FLOAT", kFloat},         {"FLOAT32", kFloat},
    {"SINGLE", kFloat},        {"STRUCT", kStruct},
};

// The most that a single length byte can count.
constexpr std::size_t kLongestPascalString = 255;

// A sign in the top bit, then an exponent and a fraction in either order.
struct FloatLayout {
  // The shifts below count from the lowest bit of the bytes read as one big-endian number.
  std::size_t size;
  int fraction_bits;
  int fraction_shift;
  int exponent_shift;
  int bias;
  int highest_exponent;

  // What the sign and the fraction leave: 11 bits for 8 bytes with a 52-bit fraction, 8 bits for
  // the other two layouts.
  int exponent_bits() const { return 8 * static_cast<int>(size) - 1 - fraction_bits; }
  std::uint64_t sign() const { return std::uint64_t{1} << (8 * size - 1); }
};

std::optional<FloatLayout> FloatLayoutOf(StructType type) {
  // The highest exponent is 2046 here and 254 for kFloat, since IEEE 754 keeps the next one for
  // infinities and NaN. kReal48 uses all 255, and has its exponent in the last byte: 1.0 is five
  // zero bytes and then 129.
  if (type == kDouble) return FloatLayout{8, 52, 0, 52, 1023, 2046};
  if (type == kFloat) return FloatLayout{4, 23, 0, 23, 127, 254};
  if (type == kReal48) return FloatLayout{6, 39, 8, 0, 129, 255};
  return std::nullopt;
}

// The fraction is cut, not rounded, and what is too small for the type becomes 0.
std::string EncodeFloat(const FloatLayout& layout, double number) {
  int power = 0;
  // `frexp` gives a fraction from 0.5 up to 1, so doubling it and taking off 1 leaves what follows
  // the implied leading 1. For 6.5 as kFloat it gives 0.8125 and power 3, hence fraction 0.625,
  // exponent 129 and the bits 40D00000.
  const double fraction = 2 * std::frexp(std::abs(number), &power) - 1;
  const int exponent = power - 1 + layout.bias;
  // The exponent alone is not enough, as `frexp` leaves the power of an infinity or a NaN
  // unspecified.
  if (!std::isfinite(number) || exponent > layout.highest_exponent) {
    throw runtime::Error(runtime::ErrorCode::kValueOverflow, "The number does not fit the field.");
  }
  std::uint64_t bits = 0;
  // A stored exponent of 0 means zero, so the sign is dropped along with the rest.
  if (number != 0 && exponent > 0) {
    bits = (number < 0 ? layout.sign() : 0) |
           static_cast<std::uint64_t>(exponent) << layout.exponent_shift |
           static_cast<std::uint64_t>(std::ldexp(fraction, layout.fraction_bits))
               << layout.fraction_shift;
  }
  std::string bytes;
  base::AppendBigEndian(bytes, bits);
  // All eight bytes were appended; a shorter type is in the last ones.
  return bytes.substr(sizeof bits - layout.size);
}

double DecodeFloat(const FloatLayout& layout, std::string_view bytes) {
  if (bytes.size() < layout.size) return 0;
  // Zeros in front put a 4- or 6-byte number at the low end, where the layout's shifts expect it.
  const auto bits = base::LoadBigEndian<std::uint64_t>(
      base::PadLeft(bytes.substr(0, layout.size), sizeof(std::uint64_t), '\0'));
  const auto part = [&](int shift, int count) {
    return (bits >> shift) & ((std::uint64_t{1} << count) - 1);
  };
  const auto exponent = static_cast<int>(part(layout.exponent_shift, layout.exponent_bits()));
  // Denormal numbers, infinities and NaN therefore read as 0.
  if (exponent == 0 || exponent > layout.highest_exponent) return 0;
  const auto fraction = static_cast<double>(part(layout.fraction_shift, layout.fraction_bits));
  const double magnitude =
      std::ldexp(1 + std::ldexp(fraction, -layout.fraction_bits), exponent - layout.bias);
  return (bits & layout.sign()) != 0 ? -magnitude : magnitude;
}

bool HoldsText(StructType type) {
  return type == kString || type == kPascalString || type == kStruct;
}
bool HoldsLogical(StructType type) { return type == kBool || type == kPascalBool; }

std::size_t FixedLength(StructType type) {
  if (const std::optional<FloatLayout> layout = FloatLayoutOf(type)) return layout->size;
  if (type == kLong || type == kPointer) return 4;
  // The 1 also serves kPascalString: DecodeField uses it to read the length byte.
  return type == kWord ? 2 : 1;
}

std::string EncodeText(StructType type, std::string text, std::size_t length) {
  if (type == kPascalString && length > 0) {
    // One byte is set aside for the count, which is taken after the cut: "ABCDE" in 4 bytes
    // becomes 3 and "ABC".
    text.resize(std::min({text.size(), length - 1, kLongestPascalString}));
    text.insert(text.begin(), static_cast<char>(text.size()));
  }
  text.resize(length, '\0');
  return text;
}

}  // namespace

std::optional<StructType> StructTypeNamed(std::string_view name,
                                          const runtime::Settings& settings) {
  const std::string upper = base::ToUpper(name);
  for (const auto& [listed, type] : kNames) {
    if (runtime::TextEquals(upper, listed, settings)) return type;
  }
  return std::nullopt;
}

std::optional<std::size_t> LengthOf(StructType type, const runtime::Value& value) {
  if (!HoldsText(type)) return FixedLength(type);
  if (!value.is_text()) return std::nullopt;
  return value.text().size() + (type == kPascalString ? 1 : 0);
}

std::optional<std::string> EncodeField(StructType type, const runtime::Value& value,
                                       std::size_t length) {
  if (HoldsText(type)) {
    return value.is_text() ? std::optional(EncodeText(type, value.text(), length)) : std::nullopt;
  }
  if (HoldsLogical(type)) {
    if (!value.is_logical()) return std::nullopt;
    // For kBool true equals false on the right, which gives 0; for kPascalBool true gives 1.
    // DecodeField uses the same comparison in reverse.
    return std::string(1, value.logical() == (type == kPascalBool) ? '\1' : '\0');
  }
  if (!value.is_number()) return std::nullopt;
  if (const auto layout = FloatLayoutOf(type)) return EncodeFloat(*layout, value.number());
  // Going through a signed 64-bit integer lets negative numbers wrap: -1 in a WORD becomes 65535,
  // and 70000 becomes 4464. The low bytes come first, so cutting the end drops the high ones.
  const auto whole = static_cast<std::uint32_t>(base::Truncate<std::int64_t>(value.number()));
  return num2dword(whole).substr(0, FixedLength(type));
}

runtime::Value DecodeField(StructType type, std::string_view bytes) {
  if (type == kString || type == kStruct) return bytes;
  if (const auto layout = FloatLayoutOf(type)) return DecodeFloat(*layout, bytes);
  const std::uint32_t number = buf2dword(bytes.substr(0, FixedLength(type)));
  // `substr` would throw if it started beyond an empty field. A length byte larger than what
  // follows is cut to the bytes that are there.
  if (type == kPascalString) return bytes.substr(std::min<std::size_t>(1, bytes.size()), number);
  if (HoldsLogical(type)) return (number != 0) == (type == kPascalBool);
  return number;
}

}  // namespace util
