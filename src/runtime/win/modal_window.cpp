#include "runtime/win/modal_window.h"

#include <vector>

#include "win32/gdi.h"
#include "win32/message_loop.h"

namespace runtime {
namespace {

BOOL CALLBACK CollectUsable(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

void ModalWindow::CreateModal(win32::WindowOptions options, int client_width, int client_height) {
  RECT frame = {0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, options.style, FALSE, options.extended_style);
  options.width = win32::Width(frame);
  options.height = win32::Height(frame);
  options.parent = GetActiveWindow();
  Create(options);
  CenterOver(nullptr);
}

int ModalWindow::RunModal(const win32::Control& first_focus) {
  std::vector<HWND> others;
  EnumThreadWindows(GetCurrentThreadId(), CollectUsable, reinterpret_cast<LPARAM>(&others));
  for (HWND other : others) EnableWindow(other, FALSE);

  focus_ = first_focus.handle();
  SetVisible(true);
  SetForegroundWindow(handle_);
  const win32::MessageFilter keys(
      [&](MSG& message) { return IsDialogMessageA(handle_, &message); });
  win32::DispatchMessagesUntil([&] { return result_.has_value(); });

  // Before this window goes, so that the focus returns to its owner.
  for (HWND other : others) EnableWindow(other, TRUE);
  Destroy();
  return result_.value_or(0);
}

void ModalWindow::OnCommand(int id, int) {
  if (id == IDCANCEL) End(0);
}

// Keeps the focus on its control while other windows come and go.
std::optional<LRESULT> ModalWindow::OnMessage(const win32::Message& message) {
  if (message.id == WM_ACTIVATE && IsChild(handle_, GetFocus())) focus_ = GetFocus();
  if (message.id == WM_SETFOCUS) SetFocus(focus_);
  return std::nullopt;
}

}  // namespace runtime
