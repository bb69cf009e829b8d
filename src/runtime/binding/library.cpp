#include "runtime/binding/library.h"

#include "base/ascii.h"
#include "runtime/error.h"

namespace runtime {

void ProcedureLibrary::AddProcedure(std::string_view name, Routine routine) {
  RequireValidName(name);
  procedures_[std::string(name)] = std::move(routine);
}

void ProcedureLibrary::AddClass(std::string_view name, Routine factory) {
  RequireValidName(name);
  classes_[std::string(name)] = std::move(factory);
}

void ProcedureLibrary::RemoveProcedure(std::string_view name) {
  procedures_.erase(std::string(name));
}

ProcedureLibrary::Routine ProcedureLibrary::ProcedureNamed(std::string_view name) const {
  if (const auto found = procedures_.find(name); found != procedures_.end()) return found->second;
  throw Error(ErrorCode::kProcedureNotFound, "There is no procedure " + base::ToUpper(name) + ".");
}

ProcedureLibrary::Routine ProcedureLibrary::ClassNamed(std::string_view name) const {
  if (const auto found = classes_.find(name); found != classes_.end()) return found->second;
  throw Error(ErrorCode::kClassNotFound, "There is no class " + base::ToUpper(name) + ".");
}

}  // namespace runtime
