#include "util/arrays.h"

#include <algorithm>
#include <cstdint>

#include "runtime/comparison.h"
#include "runtime/conversion.h"
#include "runtime/error.h"
#include "util/split.h"

namespace util {
namespace {

using runtime::Array;
using runtime::Value;

int Width(const Array& array) { return std::max(array.columns(), 1); }

int PositiveOr(std::optional<int> number, int fallback) {
  return number.value_or(0) > 0 ? number.value_or(0) : fallback;
}

int StoreRows(Array& array, const std::vector<std::vector<std::string>>& rows) {
  array.Redimension(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
  auto element = array.elements().begin();
  for (const auto& row : rows) element = std::copy(row.begin(), row.end(), element);
  return array.rows();
}

}  // namespace

int AddToArray(Array& array, int& count, std::span<const Value> values) {
  if (array.columns() == 0) values = values.first(std::min<std::size_t>(values.size(), 1));
  if (count < 0 || count == INT32_MAX || std::ssize(values) > Width(array)) {
    throw runtime::Error(runtime::ErrorCode::kSubscriptOutOfRange,
                         "The new row does not fit the array.");
  }
  const int row = count + 1;
  if (row > array.rows()) array.Redimension(row, array.columns());
  int column = 0;
  for (const Value& value : values) array.at(row, ++column) = value;
  count = row;
  return row;
}

bool aComp(const Array& first, const Array& second) {
  const auto [left, right] = std::ranges::mismatch(first.elements(), second.elements());
  return left == first.elements().end() || right == second.elements().end();
}

int aScanRow(const runtime::Settings& settings, const Array& array, const Value& value,
             std::optional<int> start, std::optional<int> count) {
  const int first = PositiveOr(start, 1);
  const int limit = count.value_or(-1) < 0 ? array.size() : count.value_or(0);
  for (int at = first; at <= array.size() && at - first < limit; ++at) {
    if (runtime::Equals(array.at(at), value, settings)) return ((at - 1) / Width(array)) + 1;
  }
  return 0;
}

void SliceArray(const Array& source, Array& target, int rowFrom, int rowTo,
                std::optional<int> colFrom, std::optional<int> colTo) {
  const int top = PositiveOr(rowFrom, 1);
  const int bottom = std::min(PositiveOr(rowTo, source.rows()), source.rows());
  const int left = PositiveOr(colFrom, 1);
  const int right = PositiveOr(colTo, Width(source));
  if (top > bottom || left > right) {
    throw runtime::Error(runtime::ErrorCode::kSubscriptOutOfRange, "The block is empty.");
  }
  // Built apart, since the target may be the source itself.
  Array block(bottom - top + 1, right - left + 1);
  auto element = block.elements().begin();
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) *element++ = source.at(row, column);
  }
  target = std::move(block);
}

std::string aToCsv(const runtime::Settings& settings, const Array& array,
                   std::optional<std::string> separator, std::optional<std::string> row_separator) {
  const std::string between_values = std::move(separator).value_or(",");
  const std::string between_rows = std::move(row_separator).value_or("\r\n");
  std::string text;
  int written = 0;
  for (const Value& value : array.elements()) {
    const bool starts_row = array.columns() > 0 && written % array.columns() == 0;
    if (written++ > 0) text += starts_row ? between_rows : between_values;
    text += runtime::ToText(value, settings);
  }
  return text;
}

int StoreTexts(Array& array, const std::vector<std::string>& texts) {
  array = Array(std::vector<Value>(texts.begin(), texts.end()));
  return array.size();
}

int SplitIntoArray(Array& array, std::string_view text, std::string_view sep1,
                   std::optional<std::string_view> sep2) {
  if (sep2) return StoreRows(array, Split(text, sep1, *sep2));
  std::vector<std::string> pieces = Split(text, sep1);
  const int count = static_cast<int>(pieces.size());
  pieces.resize(static_cast<std::size_t>(std::max(count, array.size())));
  StoreTexts(array, pieces);
  return count;
}

}  // namespace util
