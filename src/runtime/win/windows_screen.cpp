#include "runtime/win/windows_screen.h"

#include <algorithm>

#include "base/scope_guard.h"
#include "runtime/error.h"
#include "runtime/win/browse_window.h"
#include "runtime/win/command_window.h"
#include "runtime/win/frm_message_box.h"
#include "win32/message_box.h"
#include "win32/message_loop.h"

namespace runtime {

WindowsScreen::WindowsScreen()
    : main_window_([this] { RunPressedBindings(); }, [this] { EndProgram(); }),
      wait_window_(main_window_),
      hook_([this](MSG& message) { Observe(message); }) {}

void WindowsScreen::SetIcon(HICON icon) {
  main_window_.Send(WM_SETICON, ICON_BIG, icon);
  main_window_.Send(WM_SETICON, ICON_SMALL, icon);
}

HICON WindowsScreen::icon() const {
  const LRESULT own = main_window_.Send(WM_GETICON, ICON_BIG);
  return reinterpret_cast<HICON>(own != 0 ? own : GetClassLongPtrA(main_window(), GCLP_HICON));
}

void WindowsScreen::SetMainWindowState(int state) {
  main_window_state_ = state;
  if (main_window_.IsVisible()) ShowWindow(main_window(), state);
}

void WindowsScreen::SetSystemMenu(bool shown) {
  const LONG_PTR style = GetWindowLongPtrA(main_window(), GWL_STYLE);
  SetWindowLongPtrA(main_window(), GWL_STYLE, shown ? style | WS_SYSMENU : style & ~WS_SYSMENU);
  SetWindowPos(main_window(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowsScreen::ShowMainWindow() {
  if (main_window_.IsVisible()) return;
  ShowWindow(main_window(), main_window_state_);
  UpdateWindow(main_window());
}

std::optional<Key> WindowsScreen::Wait(std::string_view text,
                                       std::optional<std::chrono::milliseconds> timeout) {
  const base::ScopedValue captured(routing_, KeyRouting::kCaptured);
  wait_window_.Show(text);
  if (GetActiveWindow() == nullptr) SetForegroundWindow(wait_window_.handle());  // To get keys.
  clicked_ = false;
  win32::DispatchMessagesUntil(
      [&] { return clicked_ || keyboard().HasBuffered(); },
      timeout ? static_cast<DWORD>(std::max<std::int64_t>(timeout->count(), 0)) : INFINITE);
  ClearWaitWindow();
  return keyboard().TakeBuffered();
}

std::optional<Key> WindowsScreen::PollKey() {
  const base::ScopedValue captured(routing_, KeyRouting::kCaptured);
  win32::DispatchPendingMessages();
  return keyboard().TakeBuffered();
}

int WindowsScreen::ShowMessageBox(std::string_view text, int type, std::string_view title) {
  const base::ScopedValue untouched(routing_, KeyRouting::kUntouched);
  return win32::ShowMessage(std::string(text), std::string(title), static_cast<UINT>(type));
}

int WindowsScreen::ShowButtonBox(const ButtonBox& box) {
  const base::ScopedValue untouched(routing_, KeyRouting::kUntouched);
  return frmMessageBox(box).Ask();
}

void WindowsScreen::Browse(const BrowseView& view) {
  const base::ScopedValue untouched(routing_, KeyRouting::kUntouched);
  BrowseWindow(view).Run();
}

std::unique_ptr<ConsoleWindow> WindowsScreen::OpenConsoleWindow(std::string_view title) {
  ShowMainWindow();
  if (IsIconic(main_window())) ShowWindow(main_window(), SW_RESTORE);
  return std::make_unique<CommandWindow>(main_window_, title);
}

void WindowsScreen::RegisterWindow(std::string_view name, std::intptr_t handle) {
  windows_.Add(name, reinterpret_cast<HWND>(handle));
}

void WindowsScreen::ShowNamedWindow(std::string_view name, bool visible) {
  if (const auto window = windows_.Find(name)) {
    ShowWindow(window->handle(), visible ? SW_SHOWNA : SW_HIDE);
  }
}

void WindowsScreen::ActivateWindow(std::string_view name) {
  if (const auto window = windows_.Find(name)) {
    window->SetVisible(true);
    SetForegroundWindow(window->handle());
  }
}

void WindowsScreen::RegisterField(std::string_view name, std::intptr_t handle) {
  fields_.Add(name, reinterpret_cast<HWND>(handle));
}

void WindowsScreen::FocusField(std::string_view name) {
  if (const auto field = fields_.Find(name)) field->Focus();
}

void WindowsScreen::DisplayField(std::string_view name, std::string_view text) {
  if (const auto field = fields_.Find(name)) field->SetText(std::string(text));
}

void WindowsScreen::WriteDebugOutput(std::string_view text) {
  OutputDebugStringA((std::string(text) + "\r\n").c_str());
}

bool WindowsScreen::StopInDebugger() {
  if (!IsDebuggerPresent()) return false;
  DebugBreak();
  return true;
}

void WindowsScreen::EndProgram() { ExitProcess(0); }

void WindowsScreen::Observe(MSG& message) {
  if (message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN) clicked_ = true;
  const std::optional<Key> key = KeyOf(message);
  if (!key || routing_ == KeyRouting::kUntouched) return;

  if (keyboard().IsBound(*key)) {
    pressed_bound_keys_.push_back(*key);
    message = {.hwnd = main_window(), .message = MainWindow::kRequest};
  } else if (message.message != WM_SYSKEYDOWN &&
             (routing_ == KeyRouting::kCaptured || message.hwnd == main_window())) {
    keyboard().Type(*key);
    message.message = WM_NULL;
  }
}

void WindowsScreen::RunPressedBindings() {
  const base::ScopedValue usual(routing_, KeyRouting::kUsual);
  while (!pressed_bound_keys_.empty()) {
    const Key key = pressed_bound_keys_.front();
    pressed_bound_keys_.pop_front();
    try {
      keyboard().RunBinding(key);
    } catch (const Quit&) {
      EndProgram();  // A window procedure lies between here and `main`.
    }
  }
  // What an action typed is meant for the entry field in which its key was pressed.
  if (!FocusedField()) return;
  while (const std::optional<Key> typed = keyboard().TakeBuffered()) DeliverPlainKey(*typed);
}

}  // namespace runtime
