#pragma once

#include "engine/drawing/rendering_canvas.h"
#include "previewer/gdi/gdi_canvas.h"

namespace previewer {

// The drawing target for everything that GDI can draw on: a window, a bitmap or a printer. It is
// cheap to make one for each pass.
class tCanvasWrapper : public engine::TRenderingCanvas {
 public:
  // `canvas` must outlive the wrapper.
  explicit tCanvasWrapper(GdiCanvas& canvas) : Canvas(canvas) {}

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(std::span<const engine::DevicePoint> points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const engine::DevicePoint> points) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void FillRect(const engine::DeviceRect& rect) override;
  void FrameRect(const engine::DeviceRect& rect) override;
  void DrawFocusRect(const engine::DeviceRect& rect) override;
  void FloodFill(int x, int y, engine::Color color, engine::FloodStyle style) override;
  void Draw(int x, int y, const engine::Picture& picture) override;
  void StretchDraw(const engine::DeviceRect& rect, const engine::Picture& picture) override;
  // Copies nothing unless the source is a tCanvasWrapper too.
  void CopyRect(const engine::DeviceRect& to, engine::TRenderingCanvas& source,
                const engine::DeviceRect& from) override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const engine::DeviceRect& clip, int x, int y, std::string_view text) override;
  engine::DeviceSize TextExtent(std::string_view text) override;
  void SetFontAngle(double radians) override;
  int GetDeviceCaps(engine::DeviceCap capability) override;

 private:
  HDC PrepareShape();
  GdiFont& PrepareFont();
  void DrawString(int x, int y, const RECT* clip, std::string_view text);

  GdiCanvas& Canvas;
  int escapement_ = 0;
  engine::FontSettings angled_font_;  // What Font was when the angle was set.
};

}  // namespace previewer
