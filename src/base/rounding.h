// Conversions from double to an integer type that are defined for every input: a value beyond the
// type's range gives the nearer limit, and not-a-number gives 0.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace base {

// Cuts toward zero.
template <std::integral Integer = int>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// Rounds to the nearest integer, halves to the even neighbour.
template <std::integral Integer = int>
Integer Round(double value) {
  return Truncate<Integer>(std::rint(value));
}

}  // namespace base
