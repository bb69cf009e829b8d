/*
 * Draws rectangles, ellipses, arcs, pies, polygons and highlight bands. Attributes become corner
 * points in page inches, PageGeometry turns those into device units, and a canvas method passed as
 * a member pointer draws the shape. Rectangle and ellipse share DrawBox, arc and pie share
 * DrawSlice. Only the highlight sets a pen and brush of its own; the other shapes take the canvas
 * as they find it.
 */
#include "engine/tags/shape_tags.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "engine/text/color_words.h"

namespace engine {
namespace {

// Vertices beyond this number are dropped, and the polygon is drawn from those before them.
constexpr std::size_t kMostVertices = 30;

struct Corners {
  PagePoint first;
  PagePoint second;
};

Corners WithSize(PagePoint corner, PagePoint size) {
  return {corner, {corner.x + size.x, corner.y + size.y}};
}

PagePoint ReadSize(const Tag& tag) {
  return {tag.Measure(kWidthNames, Axis::kX), tag.Measure(kHeightNames, Axis::kY)};
}

// TO wins over SIZE, and SIZE over the separate width and height.
Corners RectangleCorners(const Tag& tag) {
  const PagePoint corner = tag.Corner();
  if (tag.Has("TO")) return {corner, tag.Point("TO")};
  if (!tag.Has("SIZE")) return WithSize(corner, ReadSize(tag));
  // A size must not be shifted by the span's corner, hence absolute. From corner (3, 4), SIZE
  // "2,1" gives the second corner (5, 5); a part left out counts as 0.
  return WithSize(corner, tag.InSpan().ParsePoint({}, tag.Attr("SIZE"), /*absolute=*/true));
}

// With a radius, the tag's point is the centre.
Corners EllipseCorners(const Tag& tag) {
  const PagePoint point = tag.Corner();
  if (tag.Has("TO")) return {point, tag.Point("TO")};
  // Measured across for both directions, so a percentage goes by a width and the shape stays
  // round. Radius 1 about (3, 3) gives (2, 2) and (4, 4).
  const double radius = tag.Measure("RADIUS;RAD", Axis::kX);
  // Without a radius the point is a corner again, and the size comes from the width and height.
  if (radius == 0) return WithSize(point, ReadSize(tag));
  return {{point.x - radius, point.y - radius}, {point.x + radius, point.y + radius}};
}

void DrawBox(Pass& pass, const Corners& corners,
             void (TRenderingCanvas::*draw)(int, int, int, int)) {
  const DeviceRect box = pass.page.ToDevice(corners.first, corners.second);
  (pass.canvas.*draw)(box.left, box.top, box.right, box.bottom);
}

void DrawSlice(const Tag& tag, decltype(&TRenderingCanvas::Arc) draw) {
  const PageGeometry& page = tag.pass.page;
  const Corners corners = EllipseCorners(tag);
  // The canvas takes points, not angles, for the two ends. One inch from the centre (3, 3), 90
  // degrees gives (3, 2), straight above, since y grows downward.
  const auto inch_from_centre = [&](std::string_view names) {
    const double angle = ParseAngle(tag.Attr(names));
    return page.ToDevice({(corners.first.x + corners.second.x) / 2 + std::cos(angle),
                          (corners.first.y + corners.second.y) / 2 - std::sin(angle)});
  };
  const DevicePoint begin = inch_from_centre("BEGIN;START");
  const DevicePoint end = inch_from_centre("END;STOP");
  const DeviceRect box = page.ToDevice(corners.first, corners.second);
  (tag.pass.canvas.*draw)(box.left, box.top, box.right, box.bottom, begin.x, begin.y, end.x, end.y);
}

}  // namespace

void DrawRectTag(const Tag& tag) {
  DrawBox(tag.pass, RectangleCorners(tag), &TRenderingCanvas::Rectangle);
}

void DrawEllipseTag(const Tag& tag) {
  DrawBox(tag.pass, EllipseCorners(tag), &TRenderingCanvas::Ellipse);
}

void DrawArcTag(const Tag& tag) { DrawSlice(tag, &TRenderingCanvas::Arc); }

void DrawPieTag(const Tag& tag) { DrawSlice(tag, &TRenderingCanvas::Pie); }

// A vertex that leaves a coordinate out keeps that of the vertex before it.
void DrawPolygonTag(const Tag& tag) {
  const bool absolute = tag.IsAbsolute();
  // The first vertex has none before it, so it borrows from the current position.
  PagePoint point = tag.Span().Position();
  std::vector<DevicePoint> vertices;
  for (const std::string_view text : base::Split(tag.Trimmed("POINTS"), ';')) {
    // A piece without a comma is no vertex and is skipped. In absolute terms, "1,1;,2;3," gives
    // (1, 1), (1, 2) and (3, 2).
    if (!base::Contains(text, ",") || vertices.size() == kMostVertices) continue;
    point = tag.InSpan().ParsePoint(point, text, absolute);
    vertices.push_back(tag.pass.page.ToDevice(point));
  }
  tag.pass.canvas.Polygon(vertices);
}

void DrawHighlightTag(const Tag& tag) {
  // Built once, on the first call; it joins the plain and the background colour names into one
  // list for the lookup.
  static const std::string kFillNames =
      std::string(kColorNames) + ';' + std::string(kBackColorNames);
  const tSpan& span = tag.Span();
  TRenderingCanvas& canvas = tag.pass.canvas;

  const std::string_view style = tag.Attr("STYLE;BACKSTYLE;BKSTYLE;BGSTYLE");
  canvas.Brush = {tag.ColorOr(kFillNames, span.Font().BackColor),
                  style.empty() ? BrushStyle::kSolid : ParseBrushStyle(style, BrushStyle::kClear)};
  // The band has no outline, and copy mode keeps an earlier pen mode from affecting it.
  canvas.Pen.style = PenStyle::kClear;
  canvas.Pen.mode = PenMode::kCopy;

  // With Top 1, Baseline 2 and a line height of 0.2, the band runs from 2.8 to 3.0 inches down the
  // page.
  const double bottom = span.Top + span.Baseline();
  DrawBox(tag.pass, {{span.Left, bottom - span.LineHeight}, {span.Right, bottom}},
          &TRenderingCanvas::Rectangle);
}

}  // namespace engine
