#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/binding/library.h"
#include "runtime/error.h"
#include "runtime/packages/package.h"
#include "runtime/screen/screen.h"
#include "runtime/settings.h"
#include "runtime/value.h"
#include "runtime/variables.h"

namespace runtime {

class DataEnvironments;

// Decides what happens after a failed statement.
using ErrorHandler = std::function<ErrorAction(const ErrorReport&)>;

// Everything that the launcher, the utility library and the application package share while they
// run. There is one in a program; a routine that needs it takes it as its first parameter.
class Runtime {
 public:
  // Without a `module_loader`, no package can be run.
  explicit Runtime(Screen& screen, ModuleLoader module_loader = nullptr);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  Settings& settings() { return settings_; }
  Variables& variables() { return variables_; }
  Screen& screen() { return screen_; }
  Keyboard& keyboard() { return screen_.keyboard(); }
  Library& library() { return library_; }
  DataEnvironments& tables() { return *tables_; }
  const ModuleLoader& module_loader() const { return module_loader_; }

  // The names of the running programs, the outermost first.
  const std::vector<std::string>& call_stack() const { return call_stack_; }

  // The application's flag `debug`, which asks for extra messages and stops.
  bool InDebugMode() { return variables_.IsTrue("debug"); }

  // Calls a procedure of the library, or throws ErrorCode::kProcedureNotFound.
  Value Call(std::string_view procedure, Arguments arguments = {});
  // Makes an object of a class of the library, or throws ErrorCode::kClassNotFound.
  ObjectPtr CreateObject(std::string_view class_name, Arguments arguments = {});

  // Installs `handler`, which may be empty, and returns the one before it.
  ErrorHandler SetErrorHandler(ErrorHandler handler);

  // Runs `action` as one statement under the error handler, which may have it run again (retry),
  // pass over it (ignore: the result is false) or end the program (abort: throws Quit). Without a
  // handler, and inside the handler itself, the exception passes on to the caller.
  bool Attempt(std::string_view statement, const std::function<void()>& action,
               int line = static_cast<int>(std::source_location::current().line()));

 private:
  friend class ProgramScope;

  ErrorAction Handle(const ErrorReport& report);

  Screen& screen_;
  ModuleLoader module_loader_;
  Settings settings_;
  std::unique_ptr<DataEnvironments> tables_;
  Library library_;
  Variables variables_;
  std::vector<std::string> call_stack_;
  ErrorHandler error_handler_;
};

// While it lives, `name` is the running program: it tops the call stack and owns the private
// variables made meanwhile. Endless recursion throws ErrorCode::kTooComplex.
class ProgramScope {
 public:
  ProgramScope(Runtime& runtime, std::string_view name);
  ProgramScope(const ProgramScope&) = delete;
  ProgramScope& operator=(const ProgramScope&) = delete;
  ~ProgramScope();

 private:
  Runtime& runtime_;
};

// The number that a report shows for `failure`.
int ErrorNumber(const std::exception& failure);

}  // namespace runtime
