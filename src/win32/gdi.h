// Scoped use of device contexts, and sizes that follow the screen's resolution.
#pragma once

#include "win32/handles.h"

namespace win32 {

constexpr int Width(const RECT& rect) { return rect.right - rect.left; }
constexpr int Height(const RECT& rect) { return rect.bottom - rect.top; }

// The programs are aware of the system's resolution, which stays the same while they run.
int ScreenDpi();

// A length meant for 96 dots per inch, in the screen's pixels.
int Scaled(int pixels);

// The font that the user has chosen for dialogs. It lives as long as the program.
HFONT InterfaceFont();

// The device context of a window's client area, or of the screen.
class WindowDc {
 public:
  explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() { ReleaseDC(window_, dc_); }

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Keeps an object selected into a device context.
class [[nodiscard]] Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Collects the drawing for `area` of `target`, in the target's coordinates, and shows it at once
// when it is destroyed, so that nothing flickers. All of the area has to be drawn.
class BackBuffer {
 public:
  BackBuffer(HDC target, const RECT& area);
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  ~BackBuffer();

  // The target itself when there is no memory for a buffer.
  HDC dc() const { return dc_ ? dc_.get() : target_; }

 private:
  HDC target_;
  RECT area_;
  UniqueBitmap bitmap_;
  UniqueDc dc_;
};

}  // namespace win32
