/*
 * Draws calibration figures onto a canvas straight in device pixels, taking resolution, margins
 * and page size from the geometry. The test pattern runs in a fixed order: two rulers, then the
 * colour ramps, then the fan. The canvas pen is the state that these steps share, so the fan has
 * the colour that the ramps leave behind. Both public functions save the caller's settings first
 * and put them back on the way out, even after an exception.
 */
#include "engine/drawing/test_pattern.h"

#include <string>

#include "base/rounding.h"
#include "base/scope_guard.h"
#include "engine/drawing/rendering_canvas.h"
#include "engine/layout/page_geometry.h"

namespace engine {
namespace {

using base::Round;
using base::Truncate;

constexpr Color kFrameBlue = kPaletteRelative | 0xFF0000;
constexpr Color kRulerGreen = kPaletteRelative | 0x008000;

// The direction in which a ruler runs; its ticks stand across it.
enum class Axis : bool { kHorizontal, kVertical };

// In inches.
struct Tick {
  // Distance along the ruler from the start of the inch.
  double offset;
  // Distance from the base line towards the inside of the page.
  double length;
};

// The ticks at 0 and 1 are equal, so neighbouring inches draw their shared tick at the same place.
constexpr Tick kTicks[] = {{0, 0.5}, {0.25, 0.125}, {0.5, 0.25}, {0.75, 0.125}, {1, 0.5}};

// The channels that rise in each ramp: grey, cyan, magenta, blue, yellow, green and red.
constexpr Color kRampChannels[] = {0x010101, 0x010100, 0x010001, 0x010000,
                                   0x000101, 0x000100, 0x000001};

// Keeps the pen's mode and replaces the rest, so the lines still combine with the background as
// the caller chose.
void UseThinPen(TRenderingCanvas& canvas, Color color, PenStyle style) {
  canvas.Pen = {color, 1, style, canvas.Pen.mode};
}

// Inch `number` of a ruler that counts from the paper's edge and lies half an inch into the page.
void DrawRulerInch(TRenderingCanvas& canvas, const PageGeometry& page, Axis axis, int number) {
  const bool horizontal = axis == Axis::kHorizontal;
  const double ppi_along = horizontal ? page.PpiX : page.PpiY;
  const double ppi_across = horizontal ? page.PpiY : page.PpiX;
  const double offset = horizontal ? page.OffsetXIn : page.OffsetYIn;
  // Measured from the paper's edge, not the printable area. With an offset of 0.25 inch at 600
  // pixels per inch, inch 1 starts at -150, partly off the target, and inch 2 at 450.
  const int start = Truncate((number - 1 - offset) * ppi_along);
  const int line = Truncate(ppi_across * 0.5);
  // Takes inches along and across the ruler and swaps the coordinates for the vertical one, so
  // that the drawing below serves both axes.
  const auto point = [&](double inches_along, double inches_across) {
    const int along = Round(start + inches_along * ppi_along);
    const int across = Round(line + inches_across * ppi_across);
    return horizontal ? DevicePoint{along, across} : DevicePoint{across, along};
  };
  const auto stroke = [&](DevicePoint from, DevicePoint to) {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  };

  stroke(point(0, 0), point(1, 0));
  for (const Tick& tick : kTicks) stroke(point(tick.offset, 0), point(tick.offset, tick.length));

  const std::string label = std::to_string(number);
  const DeviceSize size = canvas.TextExtent(label);
  // The number is centred on the end of its inch and lies on the outer side of the base line, away
  // from the ticks.
  const double end = start + ppi_along;
  if (horizontal) {
    canvas.TextOut(Round(end - size.width * 0.5), line - size.height, label);
  } else {
    canvas.TextOut(line - size.width, Round(end - size.height * 0.5), label);
  }
  canvas.MoveTo(point(1, 0).x, point(1, 0).y);
}

void DrawRuler(TRenderingCanvas& canvas, const PageGeometry& page, Axis axis, double inches) {
  // One inch more than the whole ones, to cover a remainder: a page of 8.5 inches gets inches 1 to
  // 9.
  for (int n = 1; n <= Truncate(inches) + 1; ++n) DrawRulerInch(canvas, page, axis, n);
}

void DrawColorRamps(TRenderingCanvas& canvas, const PageGeometry& page) {
  constexpr int kMargin = 200;
  constexpr int kRampWidth = 50;
  for (Color level = 0; level <= 255; ++level) {
    // The 256 levels spread over a quarter of the page height. At 3300 pixels, level 255 lies 825
    // pixels below level 0.
    const int y = Round(static_cast<double>(level) * page.PageHeightPx / (4 * 255)) + kMargin;
    // The longest ruler ticks reach one inch into the page, so the ramps start 200 pixels beyond
    // them.
    double x = page.PpiX + kMargin;
    canvas.MoveTo(Round(x), y);
    for (const Color channels : kRampChannels) {
      x += kRampWidth;
      // No channel exceeds 255, so the product never carries into the next one: 0x010100 times 255
      // is 0xFFFF00.
      canvas.Pen.color = channels * level;
      canvas.LineTo(Round(x), y);
    }
  }
}

void DrawFan(TRenderingCanvas& canvas, const PageGeometry& page) {
  constexpr int kSteps = 50;
  const double width = page.PageWidthPx;
  const double height = page.PageHeightPx;
  for (int step = 0; step <= kSteps; ++step) {
    // The start moves right along the bottom edge while the end climbs the right edge. Step 0 lies
    // along the bottom, step 25 joins the middles of both edges, and step 50 runs up the right
    // edge.
    canvas.MoveTo(Round(step * width / kSteps), page.PageHeightPx);
    canvas.LineTo(page.PageWidthPx, Round((kSteps - step) * height / kSteps));
  }
}

}  // namespace

void DrawTestPattern(TRenderingCanvas& canvas, const PageGeometry& page) {
  const base::ScopeExit restore([&canvas, pen = canvas.Pen, font = canvas.Font] {
    canvas.Pen = pen;
    canvas.Font = font;
  });
  UseThinPen(canvas, kRulerGreen, PenStyle::kInsideFrame);
  // The size follows the zoom, so the numbers keep their proportion to the ruler.
  canvas.Font = {"Arial", Round(9 * page.RenderScale), {}, kRulerGreen};
  DrawRuler(canvas, page, Axis::kVertical, page.PageHeightIn);
  DrawRuler(canvas, page, Axis::kHorizontal, page.PageWidthIn);
  DrawColorRamps(canvas, page);
  DrawFan(canvas, page);  // In the pure red that the last ramp ends with.
}

void DrawPrintableFrame(TRenderingCanvas& canvas, const PageGeometry& page) {
  const base::ScopeExit restore([&canvas, pen = canvas.Pen] { canvas.Pen = pen; });
  UseThinPen(canvas, kFrameBlue, PenStyle::kDash);
  // Pixels count from 0, so the last column and row are one less than the size.
  const int right = page.PageWidthPx - 1;
  const int bottom = page.PageHeightPx - 1;
  canvas.MoveTo(0, bottom);
  canvas.LineTo(0, 0);
  canvas.LineTo(right, 0);
  canvas.LineTo(right, bottom);
  canvas.LineTo(0, bottom);
}

}  // namespace engine
