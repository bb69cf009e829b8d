#include "runtime/array.h"

#include <algorithm>
#include <cstdint>

#include "runtime/error.h"

namespace runtime {
namespace {

constexpr std::int64_t kMaxElements = 16'000'000;

[[noreturn]] void FailSubscript() {
  throw Error(ErrorCode::kSubscriptOutOfRange, "The subscript is outside the array.");
}

}  // namespace

void Array::Redimension(int rows, int columns) {
  const std::int64_t count = std::int64_t{rows} * std::max(columns, 1);
  if (rows < 0 || columns < 0 || count > kMaxElements) {
    throw Error(ErrorCode::kInvalidArgument, "The array dimensions are invalid.");
  }
  elements_.resize(static_cast<std::size_t>(count));
  columns_ = columns;
}

Value& Array::at(std::span<const Value> subscripts) {
  if (subscripts.size() == 1) return at(subscripts[0].integer());
  if (subscripts.size() == 2) return at(subscripts[0].integer(), subscripts[1].integer());
  FailSubscript();
}

std::size_t Array::Offset(int position) const {
  if (position < 1 || position > size()) FailSubscript();
  return static_cast<std::size_t>(position - 1);
}

std::size_t Array::Offset(int row, int column) const {
  const int width = std::max(columns_, 1);
  if (row < 1 || row > rows() || column < 1 || column > width) FailSubscript();
  return Offset((row - 1) * width + column);
}

}  // namespace runtime
