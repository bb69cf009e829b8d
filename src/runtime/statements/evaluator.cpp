/*
 * Walks a parsed tree recursively and computes its value. Operands are evaluated first and handed
 * to the operator's function together with the settings; nodes that carry a name go to the derived
 * class through Resolve. Nulls are dealt with here, before an operator is applied.
 */
#include "runtime/statements/evaluator.h"

namespace runtime {

Value Evaluator::Evaluate(const Node& node) {
  switch (node.kind) {
    case Node::Kind::kLiteral:
      return node.value;
    case Node::Kind::kReference:
      return Evaluate(node.operands[0]);
    case Node::Kind::kBinary: {
      const Value left = Evaluate(node.operands[0]);
      const Value right = Evaluate(node.operands[1]);
      if (left.is_null() || right.is_null()) return Value::Null();
      return node.binary->apply(left, right, settings_);
    }
    case Node::Kind::kNot: {
      const Value operand = Evaluate(node.operands[0]);
      return operand.is_null() ? operand : Value(!operand.logical());
    }
    case Node::Kind::kAnd:
      return EvaluateLogical(node, false);
    case Node::Kind::kOr:
      return EvaluateLogical(node, true);
    case Node::Kind::kChoice: {
      const Value condition = Evaluate(node.operands[0]);
      // A null condition counts as false. Only the chosen branch is evaluated, so the other one
      // can neither fail nor have effects.
      return Evaluate(node.operands[!condition.is_null() && condition.logical() ? 1 : 2]);
    }
    default:
      return Resolve(node);
  }
}

std::vector<Value> Evaluator::EvaluateAll(std::span<const Node> nodes) {
  std::vector<Value> values;
  values.reserve(nodes.size());
  for (const Node& node : nodes) values.push_back(Evaluate(node));
  return values;
}

// Stops at the first operand that is `deciding`. Otherwise a null operand leaves the result open.
Value Evaluator::EvaluateLogical(const Node& node, bool deciding) {
  // For AND, `deciding` is false and the result starts as true. Null AND false turns the result
  // null, then returns false; null AND true ends as null.
  Value result = !deciding;
  for (const Node& operand : node.operands) {
    const Value value = Evaluate(operand);
    if (value.is_null()) {
      result = value;
    } else if (value.logical() == deciding) {
      return deciding;
    }
  }
  return result;
}

}  // namespace runtime
