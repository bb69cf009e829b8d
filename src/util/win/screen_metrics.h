#pragma once

#include "util/font_fitting.h"

namespace util {

// The screen's bits per pixel.
int ColorDepth();

class ScreenFontMeter final : public FontMeter {
 public:
  FontMetrics Metrics(const Font& font) const override;
  int TextWidth(std::string_view text, const Font& font) const override;
};

}  // namespace util
