#include "loader/win/windows_procedures.h"

#include "base/rounding.h"
#include "loader/win/loader_sets.h"
#include "loader/win/registration.h"
#include "loader/win/update_form.h"
#include "runtime/binding/bind.h"

namespace loader {
namespace {

using runtime::Bind;
using runtime::Runtime;
using runtime::Value;
using Text = const std::string&;

// A key is a number, such as 2147483648 or -2147483648 for HKEY_CLASSES_ROOT. Handles have 32
// significant bits and are extended by their sign.
HKEY KeyFrom(std::optional<double> number) {
  const auto bits = static_cast<LONG>(base::Truncate<int64_t>(number.value_or(0)));
  return static_cast<HKEY>(LongToHandle(bits));
}

// For an application's own error handler to fall back on: true when the user asks for a retry.
bool ShowErrorBox(Runtime& runtime, Text program, int line, int number, Text message,
                  Text statement) {
  const runtime::ErrorAction action = LoaderErr(runtime, {.number = number,
                                                          .message = message,
                                                          .program = program,
                                                          .line = line,
                                                          .statement = statement});
  if (action == runtime::ErrorAction::kAbort) throw runtime::Quit();
  return action == runtime::ErrorAction::kRetry;
}

}  // namespace

void BindWindowsProcedures(runtime::Library& library, Services& services,
                           runtime::WindowsScreen& screen) {
  Bind(library, "InitLoaderSets", [&screen](Runtime& runtime) { InitLoaderSets(runtime, screen); });
  Bind(library, "LoaderErr", &ShowErrorBox);
  Bind(library, "CheckForUpdates2", [&] { return CheckForUpdates2(services, screen); });

  Bind(library, "isactivexreg", [](Text program_id, bool diagnose) {
    return diagnose ? Value(DiagnoseRegistration(program_id)) : Value(isactivexreg(program_id));
  });
  Bind(library, "regsvr", [](Text file, std::optional<bool> do_register) {
    return regsvr(file, do_register.value_or(true));
  });
  Bind(library, "GetRegVal", [](std::optional<double> key, const std::optional<std::string>& name) {
    return GetRegVal(KeyFrom(key), name.value_or(""));
  });
  Bind(library, "XlatEnvVars", &XlatEnvVars);
}

}  // namespace loader
