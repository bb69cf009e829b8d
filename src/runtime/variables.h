#pragma once

#include <string_view>
#include <vector>

#include "runtime/names.h"
#include "runtime/value.h"

namespace runtime {

// The named variables. A public one lives until it is released. A private one belongs to the
// program that made it, is seen by all that this program calls, hides any outer variable of its
// name, and goes when the program ends (see ProgramScope in runtime.h).
class Variables {
 public:
  void SetPublic(std::string_view name, Value value);
  void SetPrivate(std::string_view name, Value value);
  // Stores into the variable seen under this name, or makes a private one.
  void Assign(std::string_view name, Value value);
  // Removes the variable seen under this name, if there is one.
  void Release(std::string_view name);

  // Null when there is none. The pointer holds until the variable goes.
  Value* Find(std::string_view name);
  // Throws ErrorCode::kVariableNotFound when there is none.
  Value& Get(std::string_view name);
  // Whether the variable exists and is the logical true.
  bool IsTrue(std::string_view name);

  void EnterScope() { scopes_.emplace_back(); }
  void LeaveScope();
  void ReleaseAll();

 private:
  std::vector<NameMap<Value>> scopes_{1};  // The first holds the public variables.
};

}  // namespace runtime
