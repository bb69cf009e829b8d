/*
 * Paints one run in a fixed order: the background of its cell, then the text over it, turned and
 * clipped where asked.
 */
#include "engine/layout/run_painter.h"

#include <string>

#include "base/scope_guard.h"

namespace engine {
namespace {

void TurnFont(Pass& pass, double angle) {
  try {
    // A font that cannot be turned is reported and the exception ends here, so the run is still
    // drawn.
    pass.canvas.SetFontAngle(angle);
  } catch (const ECannotCreateFont& error) {
    pass.Report(
        "Could not create rotated Font! (Error #" + std::to_string(error.system_error()) + ")",
        "Error");
  }
}

}  // namespace

void PaintRun(Pass& pass, const tFontInfo& font, const PlacedRun& run) {
  TRenderingCanvas& canvas = pass.canvas;
  const tSpan& span = pass.Span();
  const DevicePoint corner = pass.page.ToDevice(run.bottom_left);
  // The run is placed by its lower edge, while the drawing calls take the upper one.
  const int top = corner.y - ToPixels(run.size.height);

  const base::ScopedValue brush(canvas.Brush, {font.BackColor, font.BackStyle});
  if (font.BackStyle != BrushStyle::kClear) {
    canvas.FillRect({corner.x, top, corner.x + ToPixels(run.size.width), corner.y});
  }
  // The text must not fill a background of its own over the cell just painted.
  canvas.Brush = {kWhite, BrushStyle::kClear};

  const double angle = font.Escapement + span.Rotation;
  if (angle != 0) TurnFont(pass, angle);
  if (span.Clip) {
    const DeviceRect clip = pass.page.ToDevice({span.Left, span.Top}, {span.Right, span.Bottom});
    canvas.TextRect(clip, corner.x, top, run.text);
  } else {
    canvas.TextOut(corner.x, top, run.text);
  }
  // Layout is always measured upright, as it is on pages that are not drawn.
  if (angle != 0) TurnFont(pass, 0);
}

}  // namespace engine
