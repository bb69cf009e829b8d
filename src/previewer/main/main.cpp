// Quillmar.exe: the previewer, which is also an automation server.
#include <exception>
#include <string>
#include <vector>

#include "previewer/previewer.h"
#include "win32/message_box.h"
#include "win32/message_loop.h"
#include "win32/module.h"

namespace {

class NoServer final : public previewer::AutomationServerLink {
 public:
  bool ServerReady() const override { return false; }
  bool StartedForClient() const override { return false; }
  int ObjectCount() const override { return 0; }
  bool ConfirmCloseWhileAutomated() override { return true; }
  bool Register() override { return false; }
  bool Unregister() override { return false; }
};

int Run() {
  const std::vector<std::string> parameters = win32::ProgramArguments();
  NoServer server;
  previewer::TfrmPreviewer frmPreviewer(parameters, server);
  if (!server.StartedForClient()) frmPreviewer.SetVisible(true);
  return win32::RunMessageLoop();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    return Run();
  } catch (const std::exception& error) {
    win32::ShowUnhandledError(error);
    return 1;
  }
}
