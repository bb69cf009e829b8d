#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/settings.h"
#include "runtime/statements/parser.h"

namespace runtime {

// Computes a parsed expression. Operators are done here; what a name stands for is up to the
// derived class, which thereby decides how far an expression reaches.
class Evaluator {
 public:
  explicit Evaluator(const Settings& settings) : settings_(settings) {}
  virtual ~Evaluator() = default;

  Value Evaluate(const Node& node);
  std::vector<Value> EvaluateAll(std::span<const Node> nodes);

 protected:
  // For the nodes that have a name.
  virtual Value Resolve(const Node& node) = 0;

 private:
  Value EvaluateLogical(const Node& node, bool deciding);

  const Settings& settings_;
};

}  // namespace runtime
