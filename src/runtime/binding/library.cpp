#include "runtime/binding/library.h"

#include "base/ascii.h"
#include "runtime/error.h"

namespace runtime {

void Library::AddProcedure(std::string_view name, Routine routine) {
  RequireValidName(name);
  procedures_[std::string(name)] = std::move(routine);
}

void Library::AddClass(std::string_view name, Routine factory) {
  RequireValidName(name);
  classes_[std::string(name)] = std::move(factory);
}

void Library::RemoveProcedure(std::string_view name) { procedures_.erase(std::string(name)); }

Library::Routine Library::ProcedureNamed(std::string_view name) const {
  if (const auto found = procedures_.find(name); found != procedures_.end()) return found->second;
  throw Error(ErrorCode::kProcedureNotFound, "There is no procedure " + base::ToUpper(name) + ".");
}

Library::Routine Library::ClassNamed(std::string_view name) const {
  if (const auto found = classes_.find(name); found != classes_.end()) return found->second;
  throw Error(ErrorCode::kClassNotFound, "There is no class " + base::ToUpper(name) + ".");
}

}  // namespace runtime
