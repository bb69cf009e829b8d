#include "util/win/screen_metrics.h"

#include "base/ascii.h"
#include "base/rounding.h"
#include "win32/gdi.h"

namespace util {
namespace {

win32::UniqueFont MakeFont(const Font& font) {
  const auto has = [&](std::string_view letter) {
    return base::ContainsIgnoreCase(font.style, letter);
  };
  const int height = base::Round(font.size * win32::ScreenDpi() / -72);
  return win32::UniqueFont(CreateFontA(height, 0, 0, 0, has("B") ? FW_BOLD : FW_NORMAL, has("I"),
                                       has("U"), has("S"), DEFAULT_CHARSET, 0, 0, 0, 0,
                                       font.name.c_str()));
}

class ScreenContext {
 public:
  explicit ScreenContext(const Font& font) : font_(MakeFont(font)) {}
  HDC get() const { return dc_.get(); }

 private:
  win32::WindowDc dc_;
  win32::UniqueFont font_;
  win32::Selection selection_{dc_.get(), font_.get()};
};

}  // namespace

int ColorDepth() { return GetDeviceCaps(win32::WindowDc().get(), BITSPIXEL); }

FontMetrics ScreenFontMeter::Metrics(const Font& font) const {
  TEXTMETRICA metrics{};
  GetTextMetricsA(ScreenContext(font).get(), &metrics);
  return {metrics.tmHeight, metrics.tmInternalLeading, metrics.tmAveCharWidth, metrics.tmOverhang};
}

int ScreenFontMeter::TextWidth(std::string_view text, const Font& font) const {
  SIZE size{};
  GetTextExtentPoint32A(ScreenContext(font).get(), text.data(), static_cast<int>(text.size()),
                        &size);
  return size.cx;
}

}  // namespace util
