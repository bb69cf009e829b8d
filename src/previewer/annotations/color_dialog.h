#pragma once

#include <optional>

#include "win32/windows_api.h"

namespace previewer {

// Runs the system's colour dialog; nothing when it is cancelled. The user's custom colours last
// for the run.
std::optional<COLORREF> AskForColor(HWND owner, COLORREF initial);

}  // namespace previewer
