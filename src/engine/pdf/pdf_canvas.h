#pragma once

#include "engine/drawing/rendering_canvas.h"
#include "engine/pdf/pdf_text_measurer.h"
#include "engine/pdf/pdf_writer.h"

namespace engine {

inline constexpr int kPdfUnitsPerInch = 300;

// Conversions between target units and whole points. Both cut toward zero.
int PdfUnitsToPoints(long long units);
int PdfPointsToUnits(int points);

// A 300 dpi drawing target that writes PDF. Lines, rectangles and upright text reach the file;
// curves, polygons, pictures, clipping and rotation are accepted and leave no trace.
class tPDFCanvasWrapper final : public TRenderingCanvas {
 public:
  // `metrics` must outlive the target.
  explicit tPDFCanvasWrapper(TextMetrics& metrics) : measurer_(metrics) {}

  TPdfWriter Writer;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(const DeviceRect& rect) override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const DeviceRect& clip, int x, int y, std::string_view text) override;
  DeviceSize TextExtent(std::string_view text) override;
  int GetDeviceCaps(DeviceCap capability) override;

  void Polyline(std::span<const DevicePoint>) override {}
  void Ellipse(int, int, int, int) override {}
  void Polygon(std::span<const DevicePoint>) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void Chord(int, int, int, int, int, int, int, int) override {}
  void Pie(int, int, int, int, int, int, int, int) override {}
  void FrameRect(const DeviceRect&) override {}
  void DrawFocusRect(const DeviceRect&) override {}
  void FloodFill(int, int, Color, FloodStyle) override {}
  void Draw(int, int, const Picture&) override {}
  void StretchDraw(const DeviceRect&, const Picture&) override {}
  void CopyRect(const DeviceRect&, TRenderingCanvas&, const DeviceRect&) override {}
  void SetFontAngle(double) override {}

 private:
  void ApplyPen();
  void ApplyBrush();

  PdfTextMeasurer measurer_;
  DevicePoint pen_position_;
};

}  // namespace engine
