#include "win32/gdi.h"

namespace win32 {

int ScreenDpi() {
  static const int dpi = GetDeviceCaps(WindowDc().get(), LOGPIXELSY);
  return dpi;
}

int Scaled(int pixels) { return MulDiv(pixels, ScreenDpi(), USER_DEFAULT_SCREEN_DPI); }

HFONT InterfaceFont() {
  static const UniqueFont font = [] {
    NONCLIENTMETRICSA metrics = {.cbSize = sizeof metrics};
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return UniqueFont(CreateFontIndirectA(&metrics.lfMessageFont));
  }();
  return font.get();
}

BackBuffer::BackBuffer(HDC target, const RECT& area)
    : target_(target),
      area_(area),
      bitmap_(CreateCompatibleBitmap(target, Width(area), Height(area))),
      dc_(bitmap_ ? CreateCompatibleDC(target) : nullptr) {
  if (!dc_) return;
  SelectObject(dc_.get(), bitmap_.get());
  SetWindowOrgEx(dc_.get(), area.left, area.top, nullptr);
}

BackBuffer::~BackBuffer() {
  if (!dc_) return;
  BitBlt(target_, area_.left, area_.top, Width(area_), Height(area_), dc_.get(), area_.left,
         area_.top, SRCCOPY);
}

}  // namespace win32
