/*
 * Measures a font by selecting it into a temporary context like the screen's, then reading its
 * height and the widths of its characters. Results are cached by face, size and style, and the
 * resolution is read once.
 */
#include "previewer/gdi/screen_text_metrics.h"

#include <string>

#include "previewer/gdi/gdi_canvas.h"

namespace previewer {
namespace {

constexpr std::size_t kMostFontsKept = 512;

win32::UniqueDc ScreenLikeDc() { return win32::UniqueDc(CreateCompatibleDC(nullptr)); }

}  // namespace

engine::DeviceSize ScreenTextMetrics::PixelsPerInch() {
  if (!pixels_per_inch_) {
    const win32::UniqueDc dc = ScreenLikeDc();
    pixels_per_inch_ = {GetDeviceCaps(dc.get(), LOGPIXELSX), GetDeviceCaps(dc.get(), LOGPIXELSY)};
  }
  return *pixels_per_inch_;
}

engine::FontMetrics ScreenTextMetrics::Measure(std::string_view face, int size,
                                               engine::FontStyle style) {
  const Key key = {std::string(face), size, style.bold, style.italic, style.underline,
                   style.strike_out};
  if (const auto known = measured_.find(key); known != measured_.end()) return known->second;
  const win32::UniqueDc dc = ScreenLikeDc();
  // Declared after the context, so the canvas goes first.
  GdiCanvas canvas(dc.get());
  GdiFont& font = canvas.Select(engine::FontSettings{std::string(face), size, style}, 0);
  engine::FontMetrics metrics;
  // Both calls below measure the font now selected in the context, so Select must come before
  // them.
  metrics.height = font.Extent(dc.get(), "W").height;
  GetCharWidth32A(dc.get(), 0, static_cast<UINT>(metrics.widths.size() - 1), metrics.widths.data());
  // A full cache is emptied as a whole. Callers hold copies, so nothing they have is lost.
  if (measured_.size() == kMostFontsKept) measured_.clear();
  return measured_.emplace(key, metrics).first->second;
}

}  // namespace previewer
