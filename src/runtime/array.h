#pragma once

#include <span>
#include <vector>

#include "runtime/value.h"

namespace runtime {

// A growable array of one or two dimensions, stored row by row. Subscripts count from 1, and one
// outside the array throws ErrorCode::kSubscriptOutOfRange. New elements are false.
class Array {
 public:
  // `columns` 0 makes a one-dimensional array.
  explicit Array(int rows = 1, int columns = 0) { Redimension(rows, columns); }
  explicit Array(std::vector<Value> elements) : elements_(std::move(elements)) {}

  int size() const { return static_cast<int>(elements_.size()); }
  int rows() const { return columns_ == 0 ? size() : size() / columns_; }
  int columns() const { return columns_; }

  // The elements keep their storage order, whatever the new shape.
  void Redimension(int rows, int columns = 0);

  // By position in storage order, in an array of either shape.
  Value& at(int position) { return elements_[Offset(position)]; }
  const Value& at(int position) const { return elements_[Offset(position)]; }
  // A one-dimensional array counts as a single column.
  Value& at(int row, int column) { return elements_[Offset(row, column)]; }
  const Value& at(int row, int column) const { return elements_[Offset(row, column)]; }
  // By one or two numbers, as a statement gives them.
  Value& at(std::span<const Value> subscripts);

  std::span<Value> elements() { return elements_; }
  std::span<const Value> elements() const { return elements_; }

 private:
  std::size_t Offset(int position) const;
  std::size_t Offset(int row, int column) const;

  std::vector<Value> elements_;
  int columns_ = 0;
};

}  // namespace runtime
