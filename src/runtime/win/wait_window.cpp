#include "runtime/win/wait_window.h"

#include "runtime/screen/text_lines.h"
#include "runtime/win/fonts.h"
#include "win32/gdi.h"

namespace runtime {
namespace {

constexpr int kPadding = 12;
constexpr int kDistanceFromCorner = 16;
constexpr std::size_t kLongestLine = 100;

}  // namespace

WaitWindow::WaitWindow(const win32::Control& main_window) : main_window_(main_window) {
  Create({.class_name = "LoaderWaitWindow",
          .style = WS_POPUP,
          .extended_style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
}

void WaitWindow::Show(std::string_view text) {
  const std::string shown = JoinLines(WrapLines(text, kLongestLine), "\n");
  SetText(shown);

  const SIZE size = MeasureText(win32::InterfaceFont(), shown.empty() ? " " : shown);
  const int width = size.cx + 2 * win32::Scaled(kPadding);
  const int height = size.cy + 2 * win32::Scaled(kPadding);
  const RECT surroundings = Surroundings();
  const int distance = win32::Scaled(kDistanceFromCorner);
  SetWindowPos(handle_, HWND_TOPMOST, surroundings.right - distance - width,
               surroundings.top + distance, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
  UpdateWindow(handle_);
}

void WaitWindow::OnPaint(HDC dc, const RECT&) {
  RECT area = ClientRect();
  FillRect(dc, &area, GetSysColorBrush(COLOR_INFOBK));
  FrameRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));

  const win32::Selection font(dc, win32::InterfaceFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  InflateRect(&area, -win32::Scaled(kPadding), -win32::Scaled(kPadding));
  DrawTextA(dc, Text().c_str(), -1, &area, DT_NOPREFIX | DT_EXPANDTABS | DT_NOCLIP);
}

RECT WaitWindow::Surroundings() const {
  RECT area = {};
  if (main_window_.IsVisible() && !IsIconic(main_window_.handle())) {
    area = main_window_.ClientRect();
    MapWindowPoints(main_window_.handle(), nullptr, reinterpret_cast<POINT*>(&area), 2);
  } else {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  }
  return area;
}

}  // namespace runtime
