// Quillmar.exe: the previewer, which is also an automation server.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "automation/com_server.h"
#include "base/scope_guard.h"
#include "previewer/previewer.h"
#include "win32/message_box.h"
#include "win32/message_loop.h"
#include "win32/module.h"

namespace {

int Run() {
  const std::vector<std::string> parameters = win32::ProgramArguments();
  automation::TComServer server(parameters);
  // An exit code means that there is nothing left to run, so no window is made.
  if (const std::optional<int> exit_code = server.StartServer()) return *exit_code;

  previewer::TfrmPreviewer frmPreviewer(parameters, server);
  server.Serve(frmPreviewer);
  // Declared after the window, so serving stops before the window is destroyed, even when the
  // message loop throws.
  const base::ScopeExit stop_serving([&] { server.StopServing(); });
  // A client that started the program does not get the window shown here.
  if (!server.StartedForClient()) frmPreviewer.SetVisible(true);
  return win32::RunMessageLoop();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // No standard exception may leave WinMain; it is shown and becomes exit code 1.
  try {
    return Run();
  } catch (const std::exception& error) {
    win32::ShowUnhandledError(error);
    return 1;
  }
}
