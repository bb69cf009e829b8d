#include "loader/win/loader_sets.h"

#include "base/ascii.h"
#include "util/console.h"
#include "util/win/input_state.h"
#include "util/win/windows_library.h"

namespace loader {

void InitLoaderSets(runtime::Runtime& runtime, runtime::WindowsScreen& screen) {
  screen.SetMainWindowState(SW_SHOWMAXIMIZED);
  screen.SetSystemMenu(false);
  runtime.settings().exact = false;
  runtime.settings().pass_by_reference = true;
  util::Util(runtime);
  runtime.SetErrorHandler(
      [&runtime](const runtime::ErrorReport& error) { return LoaderErr(runtime, error); });
}

runtime::ErrorAction LoaderErr(runtime::Runtime& runtime, const runtime::ErrorReport& error) {
  const std::string text = "An error was encountered\r" + error.message + "\rError " +
                           std::to_string(error.number) + ' ' + error.program + " Line " +
                           std::to_string(error.line) + '\r' + error.statement;
  const int answer = runtime.screen().ShowMessageBox(text, MB_ABORTRETRYIGNORE | MB_ICONERROR,
                                                     "Error Loading Tessavane Application");
  if (answer == IDIGNORE) return runtime::ErrorAction::kIgnore;
  if (answer != IDRETRY) return runtime::ErrorAction::kAbort;
  if (base::ContainsIgnoreCase(util::ShiftKeyStates(), "S")) {
    runtime.screen().ShowMainWindow();
    util::command(runtime);
  }
  return runtime::ErrorAction::kRetry;
}

}  // namespace loader
