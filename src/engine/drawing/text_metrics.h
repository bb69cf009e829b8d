#pragma once

#include <array>
#include <string_view>

#include "engine/drawing/device.h"
#include "engine/drawing/settings.h"

namespace engine {

// The measurements of one font, in pixels of the device that it was made for.
struct FontMetrics {
  int height = 0;
  std::array<int, 256> widths = {};

  // An empty text has no height either. A width beyond the range of int is cut to it.
  DeviceSize Extent(std::string_view text) const;
};

// The screen's fonts, by which the PDF target measures text.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  virtual DeviceSize PixelsPerInch() = 0;

  // `size` is in points. This may be slow: callers keep the result.
  virtual FontMetrics Measure(std::string_view face, int size, FontStyle style) = 0;
};

}  // namespace engine
