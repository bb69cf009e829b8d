#pragma once

#include <optional>
#include <string>

#include "win32/handles.h"

namespace previewer {

// Runs the system's font dialog for a typeface alone, among those of `printer` or, when that is
// null, of the screen. Nothing when it is cancelled.
std::optional<std::string> AskForFace(HWND owner, HDC printer, const std::string& initial);

// The interface font in another typeface.
win32::UniqueFont InterfaceFontIn(const std::string& face);

}  // namespace previewer
