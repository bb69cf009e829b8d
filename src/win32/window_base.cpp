/*
 * Ties a window handle to its object through the window's user data and turns messages into
 * virtual calls. Attach sets the tie, and Deliver follows it, asking OnMessage first and Dispatch
 * next.
 */
#include "win32/window_base.h"

#include "win32/message_box.h"

namespace win32 {

WindowBase::~WindowBase() {
  if (!handle_) return;
  // Cuts the tie first: DestroyWindow sends messages at once, and the derived part of the object
  // is already gone.
  SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

void WindowBase::Destroy() {
  if (handle_) DestroyWindow(handle_);
}

void WindowBase::Attach(HWND handle) {
  handle_ = handle;
  SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

std::optional<LRESULT> WindowBase::Deliver(HWND handle, const Message& message) noexcept {
  auto* const window = reinterpret_cast<WindowBase*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
  if (!window) return std::nullopt;
  // The last message of a window. Clearing the handle here keeps Destroy and the destructor from
  // destroying it a second time.
  if (message.id == WM_NCDESTROY) {
    window->handle_ = nullptr;
    return std::nullopt;
  }
  try {
    if (const auto result = window->OnMessage(message)) return result;
    return window->Dispatch(message);
  } catch (const std::exception& error) {
    ShowUnhandledError(error);
    return 0;
  }
}

std::optional<LRESULT> WindowBase::Dispatch(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      OnCommand(LOWORD(message.wparam), HIWORD(message.wparam));
      return 0;
    case WM_NOTIFY:
      // The result goes back to the control, since some notifications act on the answer.
      return OnNotify(*reinterpret_cast<NMHDR*>(message.lparam));
    case WM_TIMER:
      OnTimer(static_cast<int>(message.wparam));
      return 0;
    case WM_SIZE:
      // A minimized window reports no useful size, so the layout stays as it was.
      if (message.wparam != SIZE_MINIMIZED) OnSize(LOWORD(message.lparam), HIWORD(message.lparam));
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace win32
