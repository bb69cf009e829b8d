/*
 * Converts between inches on the paper and pixels of the drawing target.
 */
#include "engine/layout/page_geometry.h"

#include <algorithm>

#include "base/rounding.h"

namespace engine {

int ToPixels(double pixels) {
  constexpr int kFarOutside = 1 << 27;  // The most that GDI takes.
  // Fifteen values at this limit, 134217728, still add up within a 32-bit int.
  return std::clamp(base::Round(pixels), -kFarOutside, kFarOutside);
}

DevicePoint PageGeometry::ToDevice(PagePoint point) const {
  // With an offset of 0.25 inch and 300 pixels per inch, 1.25 inches from the paper's edge becomes
  // pixel 300.
  return {ToPixels((point.x - OffsetXIn) * PpiX), ToPixels((point.y - OffsetYIn) * PpiY)};
}

DeviceRect PageGeometry::ToDevice(PagePoint top_left, PagePoint bottom_right) const {
  const DevicePoint first = ToDevice(top_left);
  const DevicePoint second = ToDevice(bottom_right);
  return {first.x, first.y, second.x, second.y};
}

void PageGeometry::SetResolution(double ppi_x, double ppi_y) {
  PpiX = ppi_x;
  PpiY = ppi_y;
  PageWidthPx = base::Round(PpiX * PageWidthIn);
  PageHeightPx = base::Round(PpiY * PageHeightIn);
}

}  // namespace engine
