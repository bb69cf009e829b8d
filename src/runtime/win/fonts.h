#pragma once

#include <string_view>

#include "runtime/screen/views.h"
#include "win32/handles.h"

namespace runtime {

win32::UniqueFont MakeFont(const ScreenFont& font);

// The size of a text, which may have several lines, in pixels.
SIZE MeasureText(HFONT font, std::string_view text);

}  // namespace runtime
