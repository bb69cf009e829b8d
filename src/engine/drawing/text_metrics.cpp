/*
 * Measures a text by adding up the widths of its bytes.
 */
#include "engine/drawing/text_metrics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

DeviceSize FontMetrics::Extent(std::string_view text) const {
  if (text.empty()) return {};
  std::int64_t width = 0;
  // A plain char may be negative, which would index before the table.
  for (const char c : text) width += widths[static_cast<unsigned char>(c)];
  return {static_cast<int>(std::min<std::int64_t>(width, std::numeric_limits<int>::max())), height};
}

}  // namespace engine
