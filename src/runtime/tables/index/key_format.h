#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "runtime/tables/index/page.h"
#include "runtime/value.h"

namespace runtime {

// The keys from `low` to `high`, both included.
struct KeyRange {
  std::string low;
  std::string high;
};

// How the values of a tag's key expression become bytes that sort as the values do. The file tells
// only the length; the type comes from evaluating the expression.
class KeyFormat {
 public:
  static constexpr std::size_t kIntegerLength = 4;  // For a key that is just an integer field.

  // The length that a new tag needs for this value; 0 for one that cannot be a key.
  static std::size_t LengthFor(const Value& value);
  // Nothing when values like `sample` do not make keys of this length.
  static std::optional<KeyFormat> For(const Value& sample, std::size_t length);

  KeyShape shape() const { return {length_, type_ == Value::Type::kText ? ' ' : '\0'}; }

  // Null comes before all else. Both throw Error for a value of another type than the key's.
  std::string Encode(const Value& value) const;
  // The keys that a seek for `value` accepts; nothing when there can be none.
  std::optional<KeyRange> Matching(const Value& value, bool exact) const;

 private:
  KeyFormat(Value::Type type, std::size_t length) : type_(type), length_(length) {}

  Value::Type type_;
  std::size_t length_;
};

}  // namespace runtime
