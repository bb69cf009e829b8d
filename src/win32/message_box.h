#pragma once

#include <exception>
#include <string>

#include "win32/windows_api.h"

namespace win32 {

// Shows a message box over the thread's active window, with all the thread's other windows
// disabled. `style` takes the MB_ flags, and the result is IDOK, IDYES and so on.
int ShowMessage(const std::string& text, const std::string& caption, UINT style = MB_OK);

// For an exception that nothing else has caught. The caption is the program's name.
void ShowUnhandledError(const std::exception& error);

}  // namespace win32
