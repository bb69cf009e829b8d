#pragma once

#include <string>

#include "win32/window_base.h"

namespace win32 {

struct WindowOptions {
  const char* class_name = nullptr;
  std::string title;
  DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  DWORD extended_style = 0;
  HWND parent = nullptr;  // Or owner.
  HMENU menu = nullptr;   // The window destroys it.
  int left = CW_USEDEFAULT;
  int top = CW_USEDEFAULT;
  int width = CW_USEDEFAULT;
  int height = CW_USEDEFAULT;

  // The first window of a class decides these for all.
  UINT class_style = 0;
  HICON icon = nullptr;
};

// The base of a window of our own, top-level or child. It paints through a back buffer.
class Window : public WindowBase {
 protected:
  // Events begin to arrive before it returns. Throws Error.
  void Create(const WindowOptions& options);

  // Has to draw all of `area`; by default, in the colour of a button's face.
  virtual void OnPaint(HDC dc, const RECT& area);

  // The user wants to close the window; by default it is destroyed.
  virtual void OnClose() { Destroy(); }

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> Dispatch(const Message& message) final;
  void Paint();
};

}  // namespace win32
