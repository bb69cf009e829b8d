/*
 * Draws straight lines for two tags and, for one of them, carries the text position along.
 * ReadSegment turns the attributes into two page points in inches. DrawSegment sets up the canvas
 * pen, cuts the line to the span when the span clips, converts to device units and draws.
 */
#include "engine/tags/line_tag.h"

#include <cmath>
#include <optional>

#include "engine/tags/setters.h"

namespace engine {
namespace {

struct Segment {
  PagePoint from;
  PagePoint to;
};

// Nothing when the tag gives neither an end nor a direction.
std::optional<Segment> ReadSegment(const Tag& tag) {
  const PagePoint here = tag.Span().Position();
  const PagePoint from = tag.Point("FROM", here);
  // An end point wins over a direction, so DIR and LEN are not read when TO is given.
  if (!tag.Trimmed("TO").empty()) return Segment{from, tag.Point("TO", here)};

  const std::string_view direction = tag.Trimmed("DIR;DIRECTION");
  if (direction.empty()) return std::nullopt;
  const double angle = ParseAngle(direction);
  const double length = tag.Measure("LEN;LENGTH", Axis::kX);
  // A length of zero or less ends the line at the current position, whatever the angle.
  if (length <= 0) return Segment{from, here};
  // Page y grows downward while angles turn counter-clockwise, so the sine is subtracted: from (1,
  // 3), 2 inches at 90 degrees end at (1, 1).
  return Segment{from, {from.x + length * std::cos(angle), from.y - length * std::sin(angle)}};
}

// Moves `end` along `line` until its coordinate `cut` is `edge`.
void MoveOntoEdge(PagePoint& end, const Segment& line, double edge, double PagePoint::* cut,
                  double PagePoint::* other) {
  end.*cut = edge;
  const double rise = line.to.*other - line.from.*other;
  if (std::abs(rise) <= 0.001) return;
  // The divisor cannot be zero, because Clip calls this only when the ends lie strictly on either
  // side of the edge. From (0, 0) to (4, 2) with the edge at x = 1, y becomes 0 + 2 * 1 / 4 = 0.5.
  end.*other = line.from.*other + rise * (edge - line.from.*cut) / (line.to.*cut - line.from.*cut);
}

// Only a line that enters at the left or the top, or leaves at the right or the bottom, is cut.
// Stored documents rely on others being drawn whole.
Segment Clip(const Segment& line, const PageBox& box) {
  constexpr auto kX = &PagePoint::x;
  constexpr auto kY = &PagePoint::y;
  // The copies are moved while `line` stays whole, so each cut is worked out from the original
  // slope.
  auto [from, to] = line;
  if (from.x < box.Left && to.x > box.Left) MoveOntoEdge(from, line, box.Left, kX, kY);
  if (from.y < box.Top && to.y > box.Top) MoveOntoEdge(from, line, box.Top, kY, kX);
  if (to.x > box.Right && from.x < box.Right) MoveOntoEdge(to, line, box.Right, kX, kY);
  if (to.y > box.Bottom && from.y < box.Bottom) MoveOntoEdge(to, line, box.Bottom, kY, kX);
  return {from, to};
}

void DrawSegment(const Tag& tag, const Segment& line) {
  const PageGeometry& page = tag.pass.page;
  const tSpan& span = tag.Span();
  TRenderingCanvas& canvas = tag.pass.canvas;

  canvas.Pen.color = tag.ColorOr(kColorNames, canvas.Pen.color) | kPaletteRelative;
  canvas.Pen.style = ParsePenStyle(tag.Trimmed("STYLE")).value_or(canvas.Pen.style);
  if (const int width = tag.Count("WIDTH"); width > 0) {
    canvas.Pen.width = ScalePenWidth(width, page.RenderScale);
  }

  const Segment visible = span.Clip ? Clip(line, span) : line;
  const DevicePoint from = page.ToDevice(visible.from);
  const DevicePoint to = page.ToDevice(visible.to);
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

}  // namespace

void DrawLineTag(const Tag& tag) {
  if (const auto line = ReadSegment(tag)) DrawSegment(tag, *line);
}

void DrawLineToTag(const Tag& tag) {
  const auto line = ReadSegment(tag);
  if (!line) return;
  tag.layout.Flush();
  if (tag.pass.Drawing()) DrawSegment(tag, *line);
  tSpan& span = tag.Span();
  // X and Y count from the span's corner, so the corner is taken off the page point. The uncut end
  // is used, even if clipping shortened the visible line.
  span.X = line->to.x - span.Left;
  span.Y = line->to.y - span.Top;
}

}  // namespace engine
