#pragma once

#include "win32/gdi.h"

namespace previewer {

// The interface font in another size and weight.
inline win32::UniqueFont MakeHeadingFont(int points, int weight) {
  LOGFONTA font = {};
  GetObjectA(win32::InterfaceFont(), sizeof font, &font);
  font.lfHeight = -MulDiv(points, win32::ScreenDpi(), 72);
  font.lfWeight = weight;
  return win32::UniqueFont(CreateFontIndirectA(&font));
}

}  // namespace previewer
