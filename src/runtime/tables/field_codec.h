#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/tables/structure.h"
#include "runtime/value.h"

// Between values and the bytes of a field in a record. Nulls and the texts of memos are kept
// elsewhere.
namespace runtime {

std::string BlankBytes(const Field& field);

// Bytes that spell no number or date give the empty one.
Value DecodeValue(const Field& field, std::string_view bytes);

// A text is cut to the field's width. A number that does not fit, or a value of another type than
// the field's, throws Error.
std::string EncodeValue(const Field& field, const Value& value);

// What a memo field holds. Nothing when the bytes are no block number.
std::optional<std::uint32_t> DecodeMemoBlock(std::string_view bytes);
std::string EncodeMemoBlock(const Field& field, std::uint32_t block);

}  // namespace runtime
