#include "runtime/comparison.h"

#include "base/ascii.h"
#include "runtime/error.h"

namespace runtime {
namespace {

bool IsPointInTime(const Value& value) { return value.is_date() || value.is_datetime(); }

std::strong_ordering CompareTexts(std::string_view text, std::string_view key,
                                  const Settings& settings) {
  if (settings.exact) return base::TrimRight(text) <=> base::TrimRight(key);
  return text.substr(0, key.size()) <=> key;
}

}  // namespace

bool TextEquals(std::string_view text, std::string_view key, const Settings& settings) {
  return std::is_eq(CompareTexts(text, key, settings));
}

bool Equals(const Value& left, const Value& right, const Settings& settings) {
  if (left.is_text() && right.is_text()) return TextEquals(left.text(), right.text(), settings);
  if (IsPointInTime(left) && IsPointInTime(right)) return left.datetime() == right.datetime();
  return !left.is_null() && left == right;
}

std::partial_ordering Compare(const Value& left, const Value& right, const Settings& settings) {
  if (left.is_text()) return CompareTexts(left.text(), right.text(), settings);
  if (left.is_number()) return left.number() <=> right.number();
  if (left.is_logical()) return left.logical() <=> right.logical();
  if (IsPointInTime(left)) return left.datetime() <=> right.datetime();
  throw Error(ErrorCode::kTypeMismatch,
              "Values of the type " + std::string(TypeName(left.type())) + " have no order.");
}

}  // namespace runtime
