// The toolbar's pictures. They are drawn from shapes, so they are sharp at every resolution and
// need no symbol font.
#pragma once

#include "win32/handles.h"

namespace previewer {

enum class Glyph { kAddText, kEditText, kLine, kCircle, kBox };

win32::UniqueIcon MakeGlyph(Glyph glyph, int size);
win32::UniqueIcon MakeSwatch(COLORREF color, int size);

// A half dial whose needle stands at `fraction`, from 0 (left) to 1 (right).
win32::UniqueIcon MakeDial(double fraction, int size);

}  // namespace previewer
