#pragma once

#include <string_view>

#include "runtime/settings.h"
#include "runtime/value.h"

namespace runtime {

// The operators whose operands are both always evaluated. With a null operand the result is null,
// so `apply` never sees one.
struct BinaryOperator {
  enum Precedence { kComparison, kSum, kProduct, kPower };

  std::string_view symbol;
  Precedence precedence;
  Value (*apply)(const Value& left, const Value& right, const Settings& settings);
};

// Null when `symbol` is no such operator.
const BinaryOperator* FindBinaryOperator(std::string_view symbol);

// The remainder with the sign of the divisor.
double Modulo(double dividend, double divisor);

// Throws ErrorCode::kValueOverflow when a text of this length may not be made.
void RequireTextLength(double length);

}  // namespace runtime
