/*
 * Turns drawing calls in 1/300 inch into writer calls in whole points. The current pen, brush and
 * font are copied to the writer just before each use, so changing them costs nothing until
 * something is drawn. Positions stay in target units until the last moment, which keeps the cuts
 * toward zero from adding up.
 */
#include "engine/pdf/pdf_canvas.h"

namespace engine {
namespace {

constexpr long long kPointsPerInch = 72;

DeviceRect ToPoints(const DeviceRect& rect) {
  return {PdfUnitsToPoints(rect.left), PdfUnitsToPoints(rect.top), PdfUnitsToPoints(rect.right),
          PdfUnitsToPoints(rect.bottom)};
}

}  // namespace

int PdfUnitsToPoints(long long units) {
  // Multiplies before dividing to keep the fraction until the end: 2550 units are 612 points, but
  // 4 units are 0.
  return static_cast<int>(units * kPointsPerInch / kPdfUnitsPerInch);
}

int PdfPointsToUnits(int points) {
  return static_cast<int>(static_cast<long long>(points) * kPdfUnitsPerInch / kPointsPerInch);
}

void tPDFCanvasWrapper::MoveTo(int x, int y) { pen_position_ = {x, y}; }

void tPDFCanvasWrapper::LineTo(int x, int y) {
  if (Pen.style != PenStyle::kClear) {
    ApplyPen();
    Writer.PathMoveTo(PdfUnitsToPoints(pen_position_.x), PdfUnitsToPoints(pen_position_.y));
    Writer.PathLineTo(PdfUnitsToPoints(x), PdfUnitsToPoints(y));
    Writer.StrokePath();
  }
  // The position moves even with a clear pen, or the next line would start in the wrong place.
  MoveTo(x, y);
}

void tPDFCanvasWrapper::Rectangle(int x1, int y1, int x2, int y2) {
  if (Pen.style == PenStyle::kClear) return FillRect({x1, y1, x2, y2});
  ApplyPen();
  ApplyBrush();
  const DeviceRect points = ToPoints({x1, y1, x2, y2});
  Writer.DrawRectangle(points.left, points.top, points.right, points.bottom);
}

void tPDFCanvasWrapper::FillRect(const DeviceRect& rect) {
  if (Brush.style == BrushStyle::kClear) return;
  ApplyBrush();
  Writer.FillRectangle(ToPoints(rect));
}

void tPDFCanvasWrapper::TextOut(int x, int y, std::string_view text) {
  // A face that PDF does not have is written in the font of the text before it.
  if (const PdfFontFamily* family = measurer_.FamilyOf(Font)) {
    Writer.Font.index = family->IndexFor(Font.style);
  }
  Writer.Font.size = Font.size;
  Writer.Font.color = Font.color;
  // The text hangs below y, while the writer is given a point one text height lower: y 300 and
  // height 50 give 350 units, or 84 points.
  const long long baseline = static_cast<long long>(y) + measurer_.Height(Font);
  Writer.WriteText(PdfUnitsToPoints(x), PdfUnitsToPoints(baseline), text);
}

void tPDFCanvasWrapper::TextRect(const DeviceRect& /*clip*/, int x, int y, std::string_view text) {
  TextOut(x, y, text);
}

DeviceSize tPDFCanvasWrapper::TextExtent(std::string_view text) {
  return measurer_.Extent(Font, text);
}

int tPDFCanvasWrapper::GetDeviceCaps(DeviceCap capability) {
  const bool resolution =
      capability == DeviceCap::kPixelsPerInchX || capability == DeviceCap::kPixelsPerInchY;
  // Zero for the margins means that the whole sheet can be drawn on; the page size, also zero
  // here, has to come from the writer.
  return resolution ? kPdfUnitsPerInch : 0;
}

void tPDFCanvasWrapper::ApplyPen() {
  Writer.PenColor = Pen.color;
  Writer.LineWidth = Pen.width;  // Taken as points, as it is taken as pixels on the screen.
}

void tPDFCanvasWrapper::ApplyBrush() {
  // Only Rectangle gets here with a clear brush, for an outline without a filling; FillRect
  // returns earlier.
  Writer.FillColor = Brush.style == BrushStyle::kClear ? kNoColor : Brush.color;
}

}  // namespace engine
