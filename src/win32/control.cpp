#include "win32/control.h"

#include <algorithm>

#include "win32/error.h"
#include "win32/gdi.h"
#include "win32/module.h"

namespace win32 {

Control Control::Create(HWND parent, int id, const char* class_name, const std::string& text,
                        DWORD style, DWORD extended_style) {
  const Control control(Check(
      CreateWindowExA(extended_style, class_name, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0,
                      0, 0, parent, reinterpret_cast<HMENU>(INT_PTR{id}), ThisModule(), nullptr),
      "Cannot create a control"));
  control.SetFont(InterfaceFont());
  return control;
}

std::string Control::Text() const {
  std::string text(GetWindowTextLengthA(handle_) + 1, '\0');
  text.resize(GetWindowTextA(handle_, text.data(), text.size()));
  return text;
}

void Control::SetText(const std::string& text) const { SetWindowTextA(handle_, text.c_str()); }

RECT Control::ClientRect() const {
  RECT rect = {};
  GetClientRect(handle_, &rect);
  return rect;
}

RECT Control::ScreenRect() const {
  RECT rect = {};
  GetWindowRect(handle_, &rect);
  return rect;
}

void Control::SetBounds(int left, int top, int width, int height) const {
  SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::MoveWithoutPainting(int left, int top, int width, int height) const {
  SetWindowPos(handle_, nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

void Control::CenterOver(HWND other) const {
  const bool over_other = other && IsWindowVisible(other) && !IsIconic(other);
  MONITORINFO monitor = {.cbSize = sizeof monitor};
  GetMonitorInfoA(MonitorFromWindow(over_other ? other : handle_, MONITOR_DEFAULTTONEAREST),
                  &monitor);
  const RECT& screen = monitor.rcWork;
  const RECT under = over_other ? Control(other).ScreenRect() : screen;
  const RECT own = ScreenRect();
  const LONG left = under.left + (Width(under) - Width(own)) / 2;
  const LONG top = under.top + (Height(under) - Height(own)) / 2;
  SetBounds(std::max(screen.left, std::min(left, screen.right - Width(own))),
            std::max(screen.top, std::min(top, screen.bottom - Height(own))), Width(own),
            Height(own));
}

void Control::SetItems(const std::vector<std::string>& items) const {
  Send(CB_RESETCONTENT);
  for (const std::string& item : items) Send(CB_ADDSTRING, 0, item.c_str());
}

}  // namespace win32
