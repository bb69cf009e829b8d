#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/settings.h"
#include "runtime/value.h"

// The types that a field of a Struct can have, and the bytes of their values.
namespace util {

enum class StructType {
  kByte,  // The integers are unsigned, least significant byte first.
  kWord,
  kLong,
  kPointer,  // The address of a block that holds a text, as a long.
  kString,
  kPascalString,  // A length byte, then the text.
  kBool,          // One byte, and 0 is true.
  kPascalBool,
  kDouble,  // The floating-point types have their most significant byte first.
  kReal48,
  kFloat,
  kStruct,
};

// The first listed name that `name` equals under the comparison rule in force, case-blind.
std::optional<StructType> StructTypeNamed(std::string_view name, const runtime::Settings& settings);

// In the next three, a pointer's value is its address, and a nested structure's is its bytes.

// The length of a field declared with this value; nothing when that should be a text and is none.
std::optional<std::size_t> LengthOf(StructType type, const runtime::Value& value);

// Nothing for a value of the wrong type. The text types are filled or cut to `length`; integers
// wrap around. A number too large for a floating-point type throws runtime::Error.
std::optional<std::string> EncodeField(StructType type, const runtime::Value& value,
                                       std::size_t length);

runtime::Value DecodeField(StructType type, std::string_view bytes);

}  // namespace util
