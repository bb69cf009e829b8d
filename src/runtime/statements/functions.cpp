/*
 * Registers the built-in functions in the library under the names that programs call. Pure
 * functions are wrapped so that they receive the runtime's settings; the others are bound directly
 * to C++ functions and lambdas. Key bindings and the error handler store closures that call back
 * into the runtime later.
 */
#include "runtime/statements/functions.h"

#include "base/ascii.h"
#include "runtime/binding/bind.h"
#include "runtime/statements/statement.h"

namespace runtime {
namespace {

using Text = std::string_view;

void BindObjectFunctions(Library& library) {
  library.AddClass("Empty", [](Runtime&, Arguments) { return std::make_shared<Object>(); });
  Bind(library, "CreateObject", [](Runtime& runtime, Text class_name, Arguments arguments) {
    return runtime.CreateObject(class_name, arguments);
  });
  Bind(library, "AddProperty",
       [](Object& object, Text name, const Value& value) { object.AddProperty(name, value); });
  // Dimension 1 gives the rows and 2 the columns. Without a dimension, or with another number, the
  // result is the count of all elements.
  Bind(library, "ALen", [](const Array& array, std::optional<int> dimension) {
    if (dimension == 1) return array.rows();
    return dimension == 2 ? array.columns() : array.size();
  });
}

void BindKey(Runtime& runtime, Text key, const std::optional<std::string>& statement) {
  if (!statement) return runtime.keyboard().Unbind(key);
  // The closure runs long after this call, so it owns a copy of the statement. The runtime is held
  // by reference and must outlive the binding.
  runtime.keyboard().Bind(key, [&runtime, text = *statement] {
    runtime.Attempt(text, [&] { Execute(runtime, text); }, 0);
  });
}

void BindScreenFunctions(Library& library) {
  Bind(library, "BindKey", &BindKey);
  // An empty text tells the program that no key was waiting.
  Bind(library, "PollKey", [](Screen& screen) { return screen.PollKey().value_or(""); });
  Bind(library, "RegisterWindow", [](Screen& screen, Text name, std::intptr_t handle) {
    screen.RegisterWindow(name, handle);
  });
  Bind(library, "RegisterField",
       [](Screen& screen, Text name, std::intptr_t handle) { screen.RegisterField(name, handle); });
}

void SetErrorHandler(Runtime& runtime, const std::string& procedure) {
  runtime.SetErrorHandler([&runtime, procedure](const ErrorReport& report) {
    std::vector<Value> arguments = {report.program, report.line, report.number, report.message,
                                    report.statement};
    const Value answer = runtime.Call(procedure, arguments);
    // The answer is compared without regard to case, and an answer that is not text matches no
    // word.
    const auto is = [&](Text word) {
      return answer.is_text() && base::EqualsIgnoreCase(answer.text(), word);
    };
    if (is("ABORT")) return ErrorAction::kAbort;
    // Whatever is neither ABORT nor RETRY, including a procedure that returns nothing useful, lets
    // the program go on.
    return is("RETRY") ? ErrorAction::kRetry : ErrorAction::kIgnore;
  });
}

}  // namespace

void BindBuiltInFunctions(Library& library) {
  for (const auto& entry : PureFunctions()) {
    // The capture refers to the entry in the map itself, not to the loop variable, so that map
    // must live as long as the library. Settings are read at each call, so a later SET takes
    // effect.
    library.AddProcedure(entry.first, [&entry](Runtime& runtime, Arguments arguments) {
      return entry.second(runtime.settings(), arguments);
    });
  }
  Bind(library, "Date", &Date::Today);
  Bind(library, "DateTime", &DateTime::Now);
  Bind(library, "SetErrorHandler", &SetErrorHandler);
  BindObjectFunctions(library);
  BindScreenFunctions(library);
}

}  // namespace runtime
