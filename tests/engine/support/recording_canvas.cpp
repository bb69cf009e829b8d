/*
 * Turns each painting call into one line of text in a log that the caller owns, so that tests can
 * compare drawings as strings. A line holds the name of the shape, its points in the order given,
 * and notes on the pen, brush or font that were in force. The notes leave out what has its usual
 * value, which keeps expected strings short but ties them to the defaults written here. Text is
 * measured by a fixed rule, so layouts do not depend on installed fonts.
 */
#include "engine/support/recording_canvas.h"

#include <numbers>

#include "base/rounding.h"
#include "engine/pictures/picture.h"
#include "engine/text/numbers.h"

namespace support {
namespace {

using engine::DevicePoint;

std::string Points(const std::vector<DevicePoint>& points) {
  std::string text;
  for (const auto& [x, y] : points) text += " " + std::to_string(x) + "," + std::to_string(y);
  return text;
}

std::string Corners(const engine::DeviceRect& rect) {
  return Points({{rect.left, rect.top}, {rect.right, rect.bottom}});
}

// An enumeration is written as its number, so reordering its values would change the expected
// logs. Size 20 against a usual 12 gives " size=20", and size 12 gives nothing.
template <typename Value>
std::string Note(const std::string& name, Value value, Value usual) {
  return value == usual ? "" : " " + name + "=" + std::to_string(static_cast<int>(value));
}

// As blue, green and red.
std::string ColorNote(const std::string& name, engine::Color color, engine::Color usual) {
  // The mask drops flag bits such as kPaletteRelative, so a colour with the flag is logged like
  // the same colour without it.
  color &= engine::kWhite;
  return color == usual ? "" : " " + name + "=" + engine::IntToHexPad(static_cast<int>(color), 6);
}

std::string SizeOf(const engine::Picture& picture) {
  return " " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
}

}  // namespace

void RecordingCanvas::LineTo(int x, int y) {
  // The line must be logged before the position moves, as it starts where the last MoveTo or
  // LineTo ended. The other shapes and text leave the position alone.
  log_.push_back("Line" + Points({position_, {x, y}}) + PenNotes());
  position_ = {x, y};
}

void RecordingCanvas::Polyline(std::span<const DevicePoint> points) {
  AddShape("Polyline", {points.begin(), points.end()});
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The corners are logged unsorted, so a caller that swaps them gets a different line.
  AddShape("Rect", {{x1, y1}, {x2, y2}});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  AddShape("Ellipse", {{x1, y1}, {x2, y2}});
}

void RecordingCanvas::Polygon(std::span<const DevicePoint> points) {
  AddShape("Polygon", {points.begin(), points.end()});
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  AddShape("Arc", {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void RecordingCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  AddShape("Chord", {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void RecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  AddShape("Pie", {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void RecordingCanvas::FillRect(const engine::DeviceRect& rect) {
  log_.push_back("Fill" + Corners(rect) + BrushNotes());
}

void RecordingCanvas::Draw(int x, int y, const engine::Picture& picture) {
  log_.push_back("Draw" + SizeOf(picture) + Points({{x, y}}));
}

void RecordingCanvas::StretchDraw(const engine::DeviceRect& rect, const engine::Picture& picture) {
  log_.push_back("Stretch" + SizeOf(picture) + Corners(rect));
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  log_.push_back("'" + std::string(text) + "'" + Points({{x, y}}) + FontNotes() + BrushNotes());
}

void RecordingCanvas::TextRect(const engine::DeviceRect& clip, int x, int y,
                               std::string_view text) {
  // TextOut adds exactly one entry, so the last one is the entry to extend with the clip.
  TextOut(x, y, text);
  log_.back() += " in" + Corners(clip);
}

engine::DeviceSize RecordingCanvas::TextExtent(std::string_view text) {
  // Empty text has no height either, unlike a line of blanks.
  if (text.empty()) return {};
  const double size = Font.size;
  const double width = size * ppi_x_ / (Font.style.bold ? 100 : 120);
  // The width is rounded once for the whole text. At size 10 and 100 pixels per inch a character
  // is 8.33 wide, so three make 25, where rounding each would give 24.
  return {base::Round(width * static_cast<double>(text.size())), base::Round(size * ppi_y_ / 60)};
}

void RecordingCanvas::SetFontAngle(double radians) {
  // Thrown before the angle is stored, so a refused rotation leaves the old angle in force.
  if (!can_rotate) throw engine::ECannotCreateFont(8);
  angle_ = radians;
}

int RecordingCanvas::GetDeviceCaps(engine::DeviceCap capability) {
  // Anything other than the horizontal resolution is answered with the vertical one.
  return capability == engine::DeviceCap::kPixelsPerInchX ? ppi_x_ : ppi_y_;
}

void RecordingCanvas::AddShape(const std::string& name, const std::vector<DevicePoint>& points) {
  // Open shapes such as Polyline and Arc get brush notes too; LineTo is the one that logs the pen
  // alone.
  log_.push_back(name + Points(points) + PenNotes() + BrushNotes());
}

std::string RecordingCanvas::FontNotes() const {
  std::string notes = Font.name == "Courier New" ? "" : " " + Font.name;
  if (Font.style.bold) notes += " bold";
  if (Font.style.italic) notes += " italic";
  if (Font.style.underline) notes += " underline";
  if (Font.style.strike_out) notes += " strike";
  // The angle is kept in radians but logged in whole degrees: a quarter turn reads "angle=90".
  return notes + Note("size", Font.size, 12) + ColorNote("color", Font.color, engine::kBlack) +
         Note("angle", base::Round(angle_ * 180 / std::numbers::pi), 0);
}

std::string RecordingCanvas::PenNotes() const {
  return ColorNote("pen", Pen.color, engine::kBlack) + Note("width", Pen.width, 2) +
         Note("style", Pen.style, engine::PenStyle::kInsideFrame) +
         Note("mode", Pen.mode, engine::PenMode::kCopy);
}

std::string RecordingCanvas::BrushNotes() const {
  return ColorNote("brush", Brush.color, engine::kWhite) +
         Note("fill", Brush.style, engine::BrushStyle::kClear);
}

}  // namespace support
