#pragma once

#include "win32/windows_api.h"

namespace automation {

// Where a top-level window is, in screen pixels.
struct WindowBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  static WindowBounds Of(HWND window);

  // A maximised window stops being one, since it could not be moved otherwise.
  void ApplyTo(HWND window) const;
};

}  // namespace automation
