#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/drawing/text_metrics.h"

namespace previewer {

// Measures fonts on the screen's device context. It keeps what it has measured for the life of the
// program: each export starts with an empty cache of its own, and measuring a font anew costs an
// export of a short report more than all the rest of its work.
class ScreenTextMetrics final : public engine::TextMetrics {
 public:
  engine::DeviceSize PixelsPerInch() override;
  engine::FontMetrics Measure(std::string_view face, int size, engine::FontStyle style) override;

 private:
  using Key = std::tuple<std::string, int, bool, bool, bool, bool>;

  std::optional<engine::DeviceSize> pixels_per_inch_;
  std::map<Key, engine::FontMetrics> measured_;
};

}  // namespace previewer
