#include "previewer/gdi/screen_text_metrics.h"

#include <string>

#include "previewer/gdi/gdi_canvas.h"

namespace previewer {
namespace {

win32::UniqueDc ScreenLikeDc() { return win32::UniqueDc(CreateCompatibleDC(nullptr)); }

}  // namespace

engine::DeviceSize ScreenTextMetrics::PixelsPerInch() {
  const win32::UniqueDc dc = ScreenLikeDc();
  return {GetDeviceCaps(dc.get(), LOGPIXELSX), GetDeviceCaps(dc.get(), LOGPIXELSY)};
}

engine::FontMetrics ScreenTextMetrics::Measure(std::string_view face, int size,
                                               engine::FontStyle style) {
  const win32::UniqueDc dc = ScreenLikeDc();
  GdiCanvas canvas(dc.get());
  GdiFont& font = canvas.Select(engine::FontSettings{std::string(face), size, style}, 0);
  engine::FontMetrics metrics;
  metrics.height = font.Extent(dc.get(), "W").height;
  GetCharWidth32A(dc.get(), 0, static_cast<UINT>(metrics.widths.size() - 1), metrics.widths.data());
  return metrics;
}

}  // namespace previewer
