// Two drawings for calibrating a printer or the preview. Both leave the target's pen and font as
// they found them.
#pragma once

namespace engine {

class TRenderingCanvas;
struct PageGeometry;

// Inch rulers along the top and left edges, seven colour ramps and a fan of lines.
void DrawTestPattern(TRenderingCanvas& canvas, const PageGeometry& page);

// A dashed blue outline of the printable area.
void DrawPrintableFrame(TRenderingCanvas& canvas, const PageGeometry& page);

}  // namespace engine
