#pragma once

#include "engine/drawing/device.h"

namespace engine {

// A point in inches from the paper's top-left corner.
struct PagePoint {
  double x = 0;
  double y = 0;
};

// A rectangle in the same coordinates.
struct PageBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  double Width() const { return Right - Left; }
  double Height() const { return Bottom - Top; }
};

// The nearest whole number. An absurd value lands far outside any page, yet near enough for sums of
// a few such values not to overflow.
int ToPixels(double pixels);

// The printable page, and how it maps to the pixels of a drawing target. A target's origin is the
// top-left corner of the printable area.
struct PageGeometry {
  // The resolution of the output device, and the margin that it cannot print on.
  double DpiX = 0;
  double DpiY = 0;
  double OffsetXPx = 0;
  double OffsetYPx = 0;
  double OffsetXIn = 0;
  double OffsetYIn = 0;

  // The size of the printable area.
  double PageWidthIn = 0;
  double PageHeightIn = 0;

  // The zoom factor, and the drawing target's resolution and page size at that zoom.
  double RenderScale = 1;
  double PpiX = 0;
  double PpiY = 0;
  int PageWidthPx = 0;
  int PageHeightPx = 0;

  PageBox PrintableBox() const {
    return {OffsetXIn, OffsetYIn, PageWidthIn + OffsetXIn, PageHeightIn + OffsetYIn};
  }

  // The target's pixel nearest to a point.
  DevicePoint ToDevice(PagePoint point) const;
  DeviceRect ToDevice(PagePoint top_left, PagePoint bottom_right) const;

  // Sets the target's resolution, zoom included, and the page's size in its pixels.
  void SetResolution(double ppi_x, double ppi_y);

  bool operator==(const PageGeometry&) const = default;
};

}  // namespace engine
