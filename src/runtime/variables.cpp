#include "runtime/variables.h"

#include <utility>

#include "base/ascii.h"
#include "runtime/error.h"

namespace runtime {

void Variables::SetPublic(std::string_view name, Value value) {
  RequireValidName(name);
  scopes_.front()[std::string(name)] = std::move(value);
}

void Variables::SetPrivate(std::string_view name, Value value) {
  RequireValidName(name);
  scopes_.back()[std::string(name)] = std::move(value);
}

void Variables::Assign(std::string_view name, Value value) {
  if (Value* variable = Find(name)) {
    *variable = std::move(value);
  } else {
    SetPrivate(name, std::move(value));
  }
}

void Variables::Release(std::string_view name) {
  for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
    if (const auto found = scope->find(name); found != scope->end()) {
      scope->erase(found);
      return;
    }
  }
}

Value* Variables::Find(std::string_view name) {
  for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
    if (const auto found = scope->find(name); found != scope->end()) return &found->second;
  }
  return nullptr;
}

Value& Variables::Get(std::string_view name) {
  if (Value* variable = Find(name)) return *variable;
  throw Error(ErrorCode::kVariableNotFound, "There is no variable " + base::ToUpper(name) + ".");
}

bool Variables::IsTrue(std::string_view name) {
  const Value* variable = Find(name);
  return variable != nullptr && variable->is_true();
}

void Variables::LeaveScope() {
  // The values die only once the scope is gone, in case an object's destructor looks at variables.
  const NameMap<Value> ended = std::move(scopes_.back());
  scopes_.pop_back();
}

void Variables::ReleaseAll() {
  const auto ended = std::exchange(scopes_, std::vector<NameMap<Value>>(scopes_.size()));
}

}  // namespace runtime
