#include "runtime/runtime.h"

#include <utility>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "runtime/statements/functions.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table_functions.h"

namespace runtime {

Runtime::Runtime(Screen& screen, ModuleLoader module_loader)
    : screen_(screen),
      module_loader_(std::move(module_loader)),
      tables_(std::make_unique<DataEnvironments>(settings_)) {
  BindBuiltInFunctions(library_);
  BindTableFunctions(library_);
}

Runtime::~Runtime() {
  // Objects and bound keys may use any part of the run time, so they go while it is still whole.
  keyboard().ClearBindings();
  variables_.ReleaseAll();
}

Value Runtime::Call(std::string_view procedure, Arguments arguments) {
  return library_.ProcedureNamed(procedure)(*this, arguments);
}

ObjectPtr Runtime::CreateObject(std::string_view class_name, Arguments arguments) {
  return library_.ClassNamed(class_name)(*this, arguments).object();
}

ErrorHandler Runtime::SetErrorHandler(ErrorHandler handler) {
  return std::exchange(error_handler_, std::move(handler));
}

bool Runtime::Attempt(std::string_view statement, const std::function<void()>& action, int line) {
  for (;;) {
    ErrorReport report;
    try {
      action();
      return true;
    } catch (const std::exception& failure) {
      if (!error_handler_) throw;
      report = {.number = ErrorNumber(failure),
                .message = failure.what(),
                .program = call_stack_.empty() ? "" : call_stack_.back(),
                .line = line,
                .statement = std::string(statement)};
    }
    const ErrorAction answer = Handle(report);
    if (answer == ErrorAction::kAbort) throw Quit();
    if (answer == ErrorAction::kIgnore) return false;
  }
}

ErrorAction Runtime::Handle(const ErrorReport& report) {
  const ErrorHandler handler = SetErrorHandler(nullptr);
  const base::ScopeExit reinstall([&] {
    if (!error_handler_) error_handler_ = handler;  // Unless the handler chose a successor.
  });
  return handler(report);
}

ProgramScope::ProgramScope(Runtime& runtime, std::string_view name) : runtime_(runtime) {
  constexpr std::size_t kMaxDepth = 128;
  if (runtime.call_stack_.size() >= kMaxDepth) {
    throw Error(ErrorCode::kTooComplex, "Programs are nested too deeply.");
  }
  runtime.call_stack_.push_back(base::ToUpper(name));
  runtime.variables_.EnterScope();
}

ProgramScope::~ProgramScope() {
  runtime_.variables_.LeaveScope();
  runtime_.call_stack_.pop_back();
}

int ErrorNumber(const std::exception& failure) {
  const auto* error = dynamic_cast<const Error*>(&failure);
  return static_cast<int>(error != nullptr ? error->code() : ErrorCode::kGeneral);
}

}  // namespace runtime
