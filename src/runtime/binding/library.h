#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/names.h"
#include "runtime/value.h"

namespace runtime {

class Runtime;

// The one table of procedures and classes that statements and packages reach by name.
// Typed C++ goes in through binding/bind.h; `Runtime::Call` and `CreateObject` take it out.
class ProcedureLibrary {
 public:
  using Routine = std::function<Value(Runtime&, Arguments)>;

  // Both replace an earlier entry of that name. A class's routine returns the new object.
  void AddProcedure(std::string_view name, Routine routine);
  void AddClass(std::string_view name, Routine factory);
  void RemoveProcedure(std::string_view name);

  bool HasProcedure(std::string_view name) const { return procedures_.contains(name); }
  bool HasClass(std::string_view name) const { return classes_.contains(name); }

  // These throw ErrorCode::kProcedureNotFound and kClassNotFound.
  Routine ProcedureNamed(std::string_view name) const;
  Routine ClassNamed(std::string_view name) const;

 private:
  NameMap<Routine> procedures_;
  NameMap<Routine> classes_;
};

using Library = ProcedureLibrary;

}  // namespace runtime
