#pragma once

#include <string>
#include <vector>

#include "engine/drawing/rendering_canvas.h"

namespace support {

using Log = std::vector<std::string>;

// Writes one line of text for everything that is painted, such as
//   'Total' 0,20 bold size=20
//   Line 0,0 100,0 pen=0000FF width=3
// Settings are named only where they differ from those with which a document starts.
//
// At 100 pixels per inch a 12-point character is 10 pixels wide (12 when bold) and 20 high.
class RecordingCanvas final : public engine::TRenderingCanvas {
 public:
  explicit RecordingCanvas(Log& log, int ppi_x = 100, int ppi_y = 100)
      : log_(log), ppi_x_(ppi_x), ppi_y_(ppi_y) {}

  bool can_rotate = true;

  void MoveTo(int x, int y) override { position_ = {x, y}; }
  void LineTo(int x, int y) override;
  void Polyline(std::span<const engine::DevicePoint> points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const engine::DevicePoint> points) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void FillRect(const engine::DeviceRect& rect) override;
  void FrameRect(const engine::DeviceRect&) override { log_.emplace_back("FrameRect"); }
  void DrawFocusRect(const engine::DeviceRect&) override { log_.emplace_back("DrawFocusRect"); }
  void FloodFill(int, int, engine::Color, engine::FloodStyle) override {
    log_.emplace_back("FloodFill");
  }
  void Draw(int x, int y, const engine::Picture& picture) override;
  void StretchDraw(const engine::DeviceRect& rect, const engine::Picture& picture) override;
  void CopyRect(const engine::DeviceRect&, TRenderingCanvas&, const engine::DeviceRect&) override {
    log_.emplace_back("CopyRect");
  }
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const engine::DeviceRect& clip, int x, int y, std::string_view text) override;
  engine::DeviceSize TextExtent(std::string_view text) override;
  void SetFontAngle(double radians) override;
  int GetDeviceCaps(engine::DeviceCap capability) override;

 private:
  void AddShape(const std::string& name, const std::vector<engine::DevicePoint>& points);
  std::string FontNotes() const;
  std::string PenNotes() const;
  std::string BrushNotes() const;

  Log& log_;
  int ppi_x_;
  int ppi_y_;
  engine::DevicePoint position_;
  double angle_ = 0;
};

}  // namespace support
