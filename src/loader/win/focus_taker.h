#pragma once

#include "runtime/win/windows_screen.h"
#include "win32/window.h"

namespace loader {

// Stands in the task bar for the hidden main window while updates are checked for: one pixel, just
// off the screen. Minimising or maximising it does that to the main window, and it closes itself
// once the main window shows.
class frmMainWindowFocusTaker final : public win32::Window {
 public:
  explicit frmMainWindowFocusTaker(runtime::WindowsScreen& screen);

 private:
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int, int) override { tmrClose_Timer(); }
  void OnTimer(int) override { tmrClose_Timer(); }
  void tmrClose_Timer();

  runtime::WindowsScreen& screen_;
};

}  // namespace loader
