#include "loader/win/focus_taker.h"

namespace loader {
namespace {

constexpr const char* kName = "Tessavane";
constexpr int cmdClose = 1;
constexpr int tmrClose = 1;
constexpr int kTickMilliseconds = 100;

}  // namespace

frmMainWindowFocusTaker::frmMainWindowFocusTaker(runtime::WindowsScreen& screen) : screen_(screen) {
  // Without a title bar no boxes show, but the task bar goes by them.
  Create({.class_name = kName,
          .title = kName,
          .style = WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
          .extended_style = WS_EX_TOPMOST | WS_EX_APPWINDOW,
          .left = -10,
          .top = 10,
          .width = 1,
          .height = 1,
          .icon = screen.icon()});
  Control::Create(handle(), cmdClose, WC_BUTTONA, "Close", BS_PUSHBUTTON);
  StartTimer(tmrClose, kTickMilliseconds);
  SetVisible(true);
}

std::optional<LRESULT> frmMainWindowFocusTaker::OnMessage(const win32::Message& message) {
  if (message.id != WM_GETMINMAXINFO) return std::nullopt;
  auto& limits = *reinterpret_cast<MINMAXINFO*>(message.lparam);
  limits.ptMaxSize = limits.ptMinTrackSize = limits.ptMaxTrackSize = {1, 1};
  return 0;
}

void frmMainWindowFocusTaker::tmrClose_Timer() {
  if (IsIconic(handle()) || IsZoomed(handle())) {
    screen_.SetMainWindowState(IsIconic(handle()) ? SW_SHOWMINIMIZED : SW_SHOWMAXIMIZED);
    ShowWindow(handle(), SW_SHOWNORMAL);
  }
  if (IsWindowVisible(screen_.main_window())) Destroy();
}

}  // namespace loader
