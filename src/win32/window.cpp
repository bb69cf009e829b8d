/*
 * Registers and creates windows whose messages reach a Window object. Create passes the object
 * along as the creation parameter, Procedure attaches it to the handle at WM_NCCREATE, and from
 * then on Deliver hands it the messages. Window::Dispatch deals with painting and closing and
 * leaves the rest to WindowBase; what no one answers goes to DefWindowProcA.
 */
#include "win32/window.h"

#include "base/scope_guard.h"
#include "win32/error.h"
#include "win32/gdi.h"
#include "win32/message_loop.h"
#include "win32/module.h"

namespace win32 {

void Window::Create(const WindowOptions& options) {
  LoadCommonControls();
  // No background brush is set, so the system erases nothing before painting and OnPaint has to
  // cover the whole area.
  const WNDCLASSA window_class = {.style = options.class_style,
                                  .lpfnWndProc = Procedure,
                                  .hInstance = ThisModule(),
                                  .hIcon = options.icon,
                                  .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                  .lpszClassName = options.class_name};
  // A second window of the same class finds it registered already, which is no failure.
  Check(RegisterClassA(&window_class) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS,
        "Cannot register a window class");
  Check(CreateWindowExA(options.extended_style, options.class_name, options.title.c_str(),
                        options.style, options.left, options.top, options.width, options.height,
                        options.parent, options.menu, ThisModule(), this),
        "Cannot create a window");
}

void Window::OnPaint(HDC dc, const RECT& area) {
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam) {
  if (id == WM_NCCREATE) {
    static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams)->Attach(handle);
  }
  // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and get
  // default handling.
  const auto result = Deliver(handle, {id, wparam, lparam});
  return result ? *result : DefWindowProcA(handle, id, wparam, lparam);
}

std::optional<LRESULT> Window::Dispatch(const Message& message) {
  switch (message.id) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT:  // Transparent controls ask for what lies behind them.
      OnPaint(reinterpret_cast<HDC>(message.wparam), ClientRect());
      return 0;
    case WM_CLOSE:
      OnClose();
      // Default handling would destroy the window, so answering here lets an OnClose override keep
      // it open.
      return 0;
    default:
      return WindowBase::Dispatch(message);
  }
}

void Window::Paint() {
  PAINTSTRUCT paint = {};
  BeginPaint(handle_, &paint);
  // Destroyed after the buffer declared below, so the paint DC stays valid for the buffer's whole
  // life, also when OnPaint throws.
  const base::ScopeExit end_paint([&] { EndPaint(handle_, &paint); });
  if (IsRectEmpty(&paint.rcPaint)) return;
  const BackBuffer buffer(paint.hdc, paint.rcPaint);
  OnPaint(buffer.dc(), paint.rcPaint);
}

}  // namespace win32
