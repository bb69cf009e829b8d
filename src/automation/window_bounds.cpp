#include "automation/window_bounds.h"

#include <algorithm>

#include "win32/control.h"
#include "win32/gdi.h"

namespace automation {
namespace {

// Window messages carry coordinates in 16 bits, and a position and a size are added.
constexpr int kFarthest = 16000;

int Position(int pixels) { return std::clamp(pixels, -kFarthest, kFarthest); }
int Size(int pixels) { return std::clamp(pixels, 0, kFarthest); }

}  // namespace

WindowBounds WindowBounds::Of(HWND window) {
  const RECT rect = win32::Control(window).ScreenRect();
  return {rect.left, rect.top, win32::Width(rect), win32::Height(rect)};
}

void WindowBounds::ApplyTo(HWND window) const {
  SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) & ~WS_MAXIMIZE);
  SetWindowPos(window, nullptr, Position(left), Position(top), Size(width), Size(height),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace automation
