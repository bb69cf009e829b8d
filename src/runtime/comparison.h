#pragma once

#include <compare>
#include <string_view>

#include "runtime/settings.h"
#include "runtime/value.h"

namespace runtime {

// The "=" of texts. Under the prefix rule `text` equals `key` when it begins with it, so an empty
// key equals every text. With the setting `exact` the two must be alike but for trailing blanks.
bool TextEquals(std::string_view text, std::string_view key, const Settings& settings);

// The "=" of any two values. Values of different types are unequal, and null equals nothing.
bool Equals(const Value& left, const Value& right, const Settings& settings);

// Orders two texts (by byte, and equivalent as `TextEquals` has it), numbers, logicals, or dates
// and datetimes. Any other pair throws ErrorCode::kTypeMismatch.
std::partial_ordering Compare(const Value& left, const Value& right, const Settings& settings);

}  // namespace runtime
