#pragma once

#include <functional>
#include <span>

#include "runtime/object.h"
#include "runtime/runtime.h"
#include "runtime/statements/evaluator.h"

namespace runtime {

// Evaluates with the full rights of the running program: its variables, the open tables and the
// library. A bare name is a field of the selected table before it is a variable.
class ProgramEvaluator : public Evaluator {
 public:
  explicit ProgramEvaluator(Runtime& runtime) : Evaluator(runtime.settings()), runtime_(runtime) {}

  // Stores into a variable, an element or a property; never into a field.
  void Store(const Node& target, const Value& value);

  // Evaluates the arguments and calls `procedure`. What it changed in an argument written with
  // "@", or with `by_reference` in any that is a variable, is stored back.
  Value CallWith(std::span<const Node> arguments, bool by_reference, const Procedure& procedure);

 private:
  Value Resolve(const Node& node) override;
  Value ResolveName(const std::string& name);
  Value ResolveCall(const Node& node);
  Value ResolveMember(const Node& node);
  Value ResolveMemberCall(const Node& node);
  bool IsField(const std::string& name);
  bool IsVariable(const Node& node);
  ArrayPtr FindArray(const std::string& name);

  Runtime& runtime_;
};

}  // namespace runtime
