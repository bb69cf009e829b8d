/*
 * Turns the engine's drawing calls into GDI calls on the context held by Canvas. Shapes pass
 * through PrepareShape and texts through PrepareFont, which bring the context in line with the
 * present Pen, Brush and Font, so callers can change those settings freely between calls. Shapes
 * and texts have their coordinates limited on the way. Pictures need neither pen nor brush and go
 * straight to the context.
 */
#include "previewer/gdi/canvas_wrapper.h"

#include <algorithm>
#include <vector>

#include "engine/pictures/picture.h"

namespace previewer {
namespace {

using engine::DevicePoint;
using engine::DeviceRect;

// Far beyond any page, yet near enough that GDI's work on a curve or a line stays small.
constexpr int kFarthest = 1 << 17;

// The limit is 131072 on either side of zero: 5000000 becomes 131072, and 300 stays 300.
int Limit(int coordinate) { return std::clamp(coordinate, -kFarthest, kFarthest); }

RECT Limit(const DeviceRect& rect) {
  return {Limit(rect.left), Limit(rect.top), Limit(rect.right), Limit(rect.bottom)};
}

// Limits each coordinate and passes it on, so one helper serves GDI functions that take two, four
// or eight of them.
template <typename Function, typename... Coordinates>
void DrawShape(Function draw, HDC dc, Coordinates... coordinates) {
  draw(dc, Limit(coordinates)...);
}

template <typename Function>
void DrawThrough(Function draw, HDC dc, std::span<const DevicePoint> points) {
  std::vector<POINT> limited;
  limited.reserve(points.size());
  for (const DevicePoint& point : points) limited.push_back({Limit(point.x), Limit(point.y)});
  // An empty span draws nothing and does not reach GDI.
  if (!limited.empty()) draw(dc, limited.data(), static_cast<int>(limited.size()));
}

}  // namespace

// Lines need the brush as well as the pen, because selecting it also sets the background mode and
// colour that fill the gaps of a dashed line.
HDC tCanvasWrapper::PrepareShape() {
  Canvas.Select(Brush);
  Canvas.Select(Pen);
  return Canvas.dc();
}

GdiFont& tCanvasWrapper::PrepareFont() {
  // An angle belongs to the font it was set for. Once text is drawn or measured with another Font,
  // the angle is gone, and setting the old font again does not bring it back; SetFontAngle has to
  // be called anew.
  if (escapement_ != 0 && Font != angled_font_) escapement_ = 0;
  return Canvas.Select(Font, escapement_);
}

// Only moves the current position, so neither pen nor brush has to be selected.
void tCanvasWrapper::MoveTo(int x, int y) { MoveToEx(Canvas.dc(), Limit(x), Limit(y), nullptr); }

void tCanvasWrapper::LineTo(int x, int y) { DrawShape(::LineTo, PrepareShape(), x, y); }

void tCanvasWrapper::Polyline(std::span<const DevicePoint> points) {
  DrawThrough(::Polyline, PrepareShape(), points);
}

void tCanvasWrapper::Polygon(std::span<const DevicePoint> points) {
  DrawThrough(::Polygon, PrepareShape(), points);
}

void tCanvasWrapper::Rectangle(int x1, int y1, int x2, int y2) {
  DrawShape(::Rectangle, PrepareShape(), x1, y1, x2, y2);
}

void tCanvasWrapper::Ellipse(int x1, int y1, int x2, int y2) {
  DrawShape(::Ellipse, PrepareShape(), x1, y1, x2, y2);
}

void tCanvasWrapper::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawShape(::Arc, PrepareShape(), x1, y1, x2, y2, x3, y3, x4, y4);
}

void tCanvasWrapper::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawShape(::Chord, PrepareShape(), x1, y1, x2, y2, x3, y3, x4, y4);
}

void tCanvasWrapper::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawShape(::Pie, PrepareShape(), x1, y1, x2, y2, x3, y3, x4, y4);
}

void tCanvasWrapper::FillRect(const DeviceRect& rect) {
  // This comes first because it may replace the brush that Canvas.brush() returns below.
  HDC dc = PrepareShape();
  const RECT area = Limit(rect);
  ::FillRect(dc, &area, Canvas.brush());
}

void tCanvasWrapper::FrameRect(const DeviceRect& rect) {
  HDC dc = PrepareShape();
  const RECT area = Limit(rect);
  ::FrameRect(dc, &area, Canvas.brush());
}

void tCanvasWrapper::DrawFocusRect(const DeviceRect& rect) {
  const RECT area = Limit(rect);
  ::DrawFocusRect(PrepareShape(), &area);
}

void tCanvasWrapper::FloodFill(int x, int y, engine::Color color, engine::FloodStyle style) {
  ExtFloodFill(PrepareShape(), x, y, ToColorRef(color),
               style == engine::FloodStyle::kSurface ? FLOODFILLSURFACE : FLOODFILLBORDER);
}

void tCanvasWrapper::Draw(int x, int y, const engine::Picture& picture) {
  // x and y are limited before the picture's size is added, so that a far position cannot make the
  // sums overflow. StretchDraw limits the left and top edges itself.
  StretchDraw({x, y, Limit(x) + picture.width, Limit(y) + picture.height}, picture);
}

void tCanvasWrapper::StretchDraw(const DeviceRect& rect, const engine::Picture& picture) {
  if (picture.empty()) return;
  const RECT to = Limit(rect);
  BITMAPINFO format = {};
  // The negative height says that the rows run from top to bottom.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB};
  // Pictures are made for printers, and the screen shows them at a fraction of their size:
  // averaging keeps their thin lines.
  const int previous_mode = SetStretchBltMode(Canvas.dc(), HALFTONE);
  StretchDIBits(Canvas.dc(), to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0,
                picture.width, picture.height, picture.pixels.data(), &format, DIB_RGB_COLORS,
                SRCCOPY);
  SetStretchBltMode(Canvas.dc(), previous_mode);
}

void tCanvasWrapper::CopyRect(const DeviceRect& to, TRenderingCanvas& source,
                              const DeviceRect& from) {
  const auto* other = dynamic_cast<const tCanvasWrapper*>(&source);
  if (other == nullptr) return;
  const RECT a = Limit(to);
  const RECT b = Limit(from);
  // When the two limited rectangles differ in size, the copy is scaled to fit.
  StretchBlt(PrepareShape(), a.left, a.top, a.right - a.left, a.bottom - a.top, other->Canvas.dc(),
             b.left, b.top, b.right - b.left, b.bottom - b.top, SRCCOPY);
}

void tCanvasWrapper::TextOut(int x, int y, std::string_view text) {
  DrawString(x, y, nullptr, text);
}

void tCanvasWrapper::TextRect(const DeviceRect& clip, int x, int y, std::string_view text) {
  const RECT area = Limit(clip);
  DrawString(x, y, &area, text);
}

void tCanvasWrapper::DrawString(int x, int y, const RECT* clip, std::string_view text) {
  // The brush decides whether the cells behind the letters are filled, and in which colour.
  Canvas.Select(Brush);
  PrepareFont().Draw(Canvas.dc(), {Limit(x), Limit(y)}, clip, ToColorRef(Font.color), text);
}

engine::DeviceSize tCanvasWrapper::TextExtent(std::string_view text) {
  return PrepareFont().Extent(Canvas.dc(), text);
}

void tCanvasWrapper::SetFontAngle(double radians) {
  const int escapement = EscapementOf(radians);
  // Selecting throws when the font cannot be made, so it comes before the members change: the
  // former angle then stays in force.
  Canvas.Select(Font, escapement);
  escapement_ = escapement;
  angled_font_ = Font;
}

int tCanvasWrapper::GetDeviceCaps(engine::DeviceCap capability) {
  // The value is passed on unchanged, so the engine's codes must equal GDI's index numbers.
  return ::GetDeviceCaps(Canvas.dc(), static_cast<int>(capability));
}

}  // namespace previewer
