// Two drawings for calibrating a printer or the preview. Both leave the target's pen and font as
// they found them.
#pragma once

namespace engine {

class TRenderingCanvas;

// The printable area, whose top-left corner is the target's origin.
struct PatternPage {
  double ppi_x = 0;  // Target pixels per inch, zoom included.
  double ppi_y = 0;
  int width_px = 0;
  int height_px = 0;
  double width_in = 0;
  double height_in = 0;
  double offset_x_in = 0;  // From the paper's edge.
  double offset_y_in = 0;
  double scale = 1;
};

// Inch rulers along the top and left edges, seven colour ramps and a fan of lines.
void DrawTestPattern(TRenderingCanvas& canvas, const PatternPage& page);

// A dashed blue outline of the printable area.
void DrawPrintableFrame(TRenderingCanvas& canvas, const PatternPage& page);

}  // namespace engine
