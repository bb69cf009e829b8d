#pragma once

#include <cstdint>
#include <string>

#include "runtime/screen/screen.h"
#include "win32/windows_api.h"  // So that `FindWindow` is no macro.

namespace util {

// A window handle, which fits 32 bits in a 64-bit program too. 0 is no window.
using WindowNumber = std::int32_t;

// The top-level window with this title.
WindowNumber FindWindow(const std::string& title);

// The window with this title inside the main window, directly or within an untitled child; without
// a title the main window itself. -1 when there is no main window.
WindowNumber FindAppWindow(runtime::Screen& screen, const std::string& title = "");

// Non-zero on success.
int BringWindowToTop(WindowNumber window);

}  // namespace util
