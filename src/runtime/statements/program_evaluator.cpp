/*
 * Supplies the evaluator with values from the running program and writes values back to it.
 * Resolve hands each kind of node to a helper, which looks among fields, variables, arrays,
 * objects and procedures in a fixed order. Procedure and method calls go through CallWith, which
 * compares the arguments before and after the call and passes the changed ones to Store.
 */
#include "runtime/statements/program_evaluator.h"

#include "runtime/array.h"
#include "runtime/tables/data_environments.h"

namespace runtime {

using Kind = Node::Kind;

void ProgramEvaluator::Store(const Node& target, const Value& value) {
  switch (target.kind) {
    // The variable is assigned even when the selected table has a field of that name, whereas
    // ResolveName would read the field.
    case Kind::kName:
    case Kind::kVariable:
      runtime_.variables().Assign(target.name, value);
      return;
    case Kind::kReference:
      Store(target.operands[0], value);
      return;
    case Kind::kCall: {
      const ArrayPtr array = runtime_.variables().Get(target.name).array();
      array->at(EvaluateAll(target.operands)) = value;
      return;
    }
    case Kind::kMember:
      Evaluate(target.operands[0]).object()->SetProperty(target.name, value);
      return;
    case Kind::kMemberCall: {
      std::vector<Value> operands = EvaluateAll(target.operands);
      // The first operand is the object itself, so the subscripts begin at the second.
      operands[0].object()->SetElement(target.name, Arguments(operands).subspan(1), value);
      return;
    }
    default:
      throw Error(ErrorCode::kSyntax, "Only a variable, an element or a property can be assigned.");
  }
}

Value ProgramEvaluator::CallWith(std::span<const Node> arguments, bool by_reference,
                                 const Procedure& procedure) {
  std::vector<Value> values = EvaluateAll(arguments);
  std::vector<std::pair<std::size_t, Value>> references;  // With the value before the call.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Which arguments are references is settled before the call, so a procedure that selects
    // another table cannot change the choice.
    if (arguments[i].kind == Kind::kReference || (by_reference && IsVariable(arguments[i]))) {
      references.emplace_back(i, values[i]);
    }
  }
  Value result = procedure(values);
  for (const auto& [i, before] : references) {
    // An argument left as it was is not assigned at all. For an element, Store evaluates the
    // subscripts again, after the procedure has run.
    if (values[i] != before) Store(arguments[i], values[i]);
  }
  return result;
}

Value ProgramEvaluator::Resolve(const Node& node) {
  switch (node.kind) {
    case Kind::kName:
      return ResolveName(node.name);
    case Kind::kCall:
      return ResolveCall(node);
    case Kind::kMember:
      return ResolveMember(node);
    case Kind::kMemberCall:
      return ResolveMemberCall(node);
    default:
      return runtime_.variables().Get(node.name);
  }
}

Value ProgramEvaluator::ResolveName(const std::string& name) {
  if (IsField(name)) return runtime_.tables().Current().Current().Get(name);
  return runtime_.variables().Get(name);
}

Value ProgramEvaluator::ResolveCall(const Node& node) {
  // A variable that holds an array hides a procedure of the same name.
  if (const ArrayPtr array = FindArray(node.name)) return array->at(EvaluateAll(node.operands));
  return CallWith(node.operands, runtime_.settings().pass_by_reference,
                  [&](Arguments arguments) { return runtime_.Call(node.name, arguments); });
}

Value ProgramEvaluator::ResolveMember(const Node& node) {
  const Node& owner = node.operands[0];
  // A bare owner may be a table alias, so it is not evaluated as an expression. A variable that
  // holds an object wins over an alias of the same name.
  if (owner.kind == Kind::kName) {
    const Value* variable = runtime_.variables().Find(owner.name);
    if (variable != nullptr && variable->is_object()) {
      return ObjectPtr(variable->object())->GetProperty(node.name);
    }
    return runtime_.tables().Current().Named(owner.name).Get(node.name);
  }
  return Evaluate(owner).object()->GetProperty(node.name);
}

Value ProgramEvaluator::ResolveMemberCall(const Node& node) {
  const ObjectPtr object = Evaluate(node.operands[0]).object();
  const auto arguments = std::span(node.operands).subspan(1);
  // Parentheses after a property are subscripts, as in "form.items(2)". When the object has both a
  // method and a property of that name, the method is called.
  if (!object->HasMethod(node.name) && object->HasProperty(node.name)) {
    std::vector<Value> subscripts = EvaluateAll(arguments);
    return object->GetElement(node.name, subscripts);
  }
  return CallWith(arguments, runtime_.settings().pass_by_reference,
                  [&](Arguments values) { return object->CallMethod(node.name, values); });
}

bool ProgramEvaluator::IsField(const std::string& name) {
  const WorkArea* area = runtime_.tables().Current().SelectedArea();
  // With no table in the selected area no name is a field, and this is not an error.
  return area != nullptr && area->FindField(name) != nullptr;
}

bool ProgramEvaluator::IsVariable(const Node& node) {
  return node.kind == Kind::kVariable || (node.kind == Kind::kName && !IsField(node.name));
}

ArrayPtr ProgramEvaluator::FindArray(const std::string& name) {
  const Value* variable = runtime_.variables().Find(name);
  // Null tells ResolveCall to treat the name as a procedure or function.
  return variable != nullptr && variable->is_array() ? variable->array() : nullptr;
}

}  // namespace runtime
