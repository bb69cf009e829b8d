/*
 * Implements the binary operators and the table by which the parser finds them. Each function
 * picks its meaning from the types of its operands, mostly the left one, and relies on the
 * evaluator to have dealt with nulls. Numeric results pass through checks that turn infinity, NaN
 * and a zero divisor into errors, so these do not spread into later computations. Modulo and
 * RequireTextLength are shared with other code.
 */
#include "runtime/statements/operators.h"

#include <array>
#include <cmath>

#include "base/ascii.h"
#include "runtime/comparison.h"
#include "runtime/error.h"

namespace runtime {
namespace {

using Operand = const Value&;

double Finite(double number) {
  if (std::isfinite(number)) return number;
  throw Error(ErrorCode::kValueOverflow, "The number is too large.");
}

double Divisor(double number) {
  if (number != 0) return number;
  throw Error(ErrorCode::kDivisionByZero, "Division by zero.");
}

std::string Joined(std::string_view left, std::string_view right) {
  RequireTextLength(static_cast<double>(left.size() + right.size()));
  return std::string(left).append(right);
}

// A date moves by days, a datetime by seconds.
Value Moved(Operand point, std::int64_t distance) {
  if (point.is_date()) return point.date().PlusDays(distance);
  return DateTime(point.date(), point.datetime().seconds_after_midnight() + distance);
}

// Two dates differ in days; as soon as one is a datetime, the result is in seconds. From 23:00 to
// 01:00 on the next day is 86400 + 3600 - 82800 = 7200.
double Distance(Operand later, Operand earlier) {
  // An empty date has no place in time, so no distance is computed from it.
  if (later.date().empty() || earlier.date().empty()) return 0;
  const double days = later.date().julian_day() - earlier.date().julian_day();
  if (later.is_date() && earlier.is_date()) return days;
  return days * DateTime::kSecondsPerDay + later.datetime().seconds_after_midnight() -
         earlier.datetime().seconds_after_midnight();
}

// Text joins, numbers add, and a date or datetime may stand on either side of the number that
// moves it.
Value Add(Operand left, Operand right, const Settings&) {
  if (left.is_text()) return Joined(left.text(), right.text());
  if (!left.is_number()) return Moved(left, right.integer());
  if (right.is_date() || right.is_datetime()) return Moved(right, left.integer());
  return Finite(left.number() + right.number());
}

Value Subtract(Operand left, Operand right, const Settings&) {
  if (left.is_text()) {  // Joins, with the first text's trailing blanks moved to the end.
    // The result keeps the length of both texts together: "ab  " - "cd" gives "abcd" and two
    // blanks, six characters in all.
    return base::PadRight(Joined(base::TrimRight(left.text()), right.text()),
                          left.text().size() + right.text().size());
  }
  if (left.is_number()) return Finite(left.number() - right.number());
  // Widened before it is negated, because the negative of the smallest int does not fit an int.
  if (right.is_number()) return Moved(left, -std::int64_t{right.integer()});
  return Distance(left, right);
}

Value Multiply(Operand left, Operand right, const Settings&) {
  return Finite(left.number() * right.number());
}

Value Divide(Operand left, Operand right, const Settings&) {
  // The quotient needs its own check, since a tiny divisor can still make it overflow.
  return Finite(left.number() / Divisor(right.number()));
}

Value Remainder(Operand left, Operand right, const Settings&) {
  return Modulo(left.number(), right.number());
}

Value Power(Operand left, Operand right, const Settings&) {
  // A negative base with a fractional exponent gives NaN, and zero to a negative power gives
  // infinity. Both end as an overflow error.
  return Finite(std::pow(left.number(), right.number()));
}

// One body serves "=" and its negations, so they stay exact opposites: values that Compare leaves
// unordered are not equal, and "!=" is true for them. Objects and arrays skip Compare and the
// settings.
template <bool kWanted>
Value Equality(Operand left, Operand right, const Settings& settings) {
  if (left.is_object() || left.is_array()) return (left == right) == kWanted;
  return std::is_eq(Compare(left, right, settings)) == kWanted;
}

// Texts must match in full here, whatever the settings say about prefixes. Other types compare as
// with "=".
Value ExactEquality(Operand left, Operand right, const Settings& settings) {
  return left.is_text() ? Value(left.text() == right.text())
                        : Equality<true>(left, right, settings);
}

// Unordered values fail all four tests, so both "<" and ">=" can be false for the same pair.
template <bool (*kTest)(std::partial_ordering)>
Value Ordering(Operand left, Operand right, const Settings& settings) {
  return kTest(Compare(left, right, settings));
}

Value OccursIn(Operand left, Operand right, const Settings&) {
  // An empty text occurs nowhere, though a plain search would find it in every text.
  return base::Contains(right.text(), left.text()) && !left.text().empty();
}

constexpr std::array<BinaryOperator, 16> kOperators = {{
    {"=", BinaryOperator::kComparison, Equality<true>},
    {"==", BinaryOperator::kComparison, ExactEquality},
    {"!=", BinaryOperator::kComparison, Equality<false>},
    {"<>", BinaryOperator::kComparison, Equality<false>},
    {"#", BinaryOperator::kComparison, Equality<false>},
    {"<", BinaryOperator::kComparison, Ordering<std::is_lt>},
    {"<=", BinaryOperator::kComparison, Ordering<std::is_lteq>},
    {">", BinaryOperator::kComparison, Ordering<std::is_gt>},
    {">=", BinaryOperator::kComparison, Ordering<std::is_gteq>},
    {"$", BinaryOperator::kComparison, OccursIn},
    {"+", BinaryOperator::kSum, Add},
    {"-", BinaryOperator::kSum, Subtract},
    {"*", BinaryOperator::kProduct, Multiply},
    {"/", BinaryOperator::kProduct, Divide},
    {"%", BinaryOperator::kProduct, Remainder},
    {"^", BinaryOperator::kPower, Power},
}};

}  // namespace

const BinaryOperator* FindBinaryOperator(std::string_view symbol) {
  for (const BinaryOperator& candidate : kOperators) {
    // Symbols must match in full, so the order of the table does not matter and "<" is not taken
    // for "<=".
    if (candidate.symbol == symbol) return &candidate;
  }
  return nullptr;
}

double Modulo(double dividend, double divisor) {
  const double rest = std::fmod(dividend, Divisor(divisor));
  // fmod takes the sign of the dividend. For -7 and 3 it gives -1, whose sign differs from the
  // divisor's, so the result is -1 + 3 = 2; 7 and -3 give 1 - 3 = -2. A rest of zero stays zero.
  return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

// The length is a double so that a caller can pass a computed product without integer overflow. A
// text of exactly 16777216 characters is still allowed.
void RequireTextLength(double length) {
  constexpr double kMaxTextLength = 16 * 1024 * 1024;
  if (length > kMaxTextLength) throw Error(ErrorCode::kValueOverflow, "The text is too long.");
}

}  // namespace runtime
