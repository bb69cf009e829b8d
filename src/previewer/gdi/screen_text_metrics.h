#pragma once

#include "engine/drawing/text_metrics.h"

namespace previewer {

// Measures fonts on the screen's device context.
class ScreenTextMetrics final : public engine::TextMetrics {
 public:
  engine::DeviceSize PixelsPerInch() override;
  engine::FontMetrics Measure(std::string_view face, int size, engine::FontStyle style) override;
};

}  // namespace previewer
