#include "runtime/win/fonts.h"

#include "win32/gdi.h"

namespace runtime {

win32::UniqueFont MakeFont(const ScreenFont& font) {
  LOGFONTA description = {.lfHeight = -MulDiv(font.points, win32::ScreenDpi(), 72),
                          .lfWeight = FW_NORMAL,
                          .lfCharSet = DEFAULT_CHARSET};
  font.name.copy(description.lfFaceName, LF_FACESIZE - 1);
  return win32::UniqueFont(CreateFontIndirectA(&description));
}

SIZE MeasureText(HFONT font, std::string_view text) {
  const win32::WindowDc screen;
  const win32::Selection selection(screen.get(), font);
  RECT area = {};
  DrawTextA(screen.get(), text.data(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  return {area.right, area.bottom};
}

}  // namespace runtime
