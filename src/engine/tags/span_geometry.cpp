/*
 * Works out the box of the current span from its tag. PlaceSpan sets edges as distances from a
 * frame and then lets WIDTH and HEIGHT replace the far edges; headers and footers take their bands
 * from the root span instead. PadSpan belongs after any of these, since placing would overwrite
 * its work.
 */
#include "engine/tags/span_geometry.h"

namespace engine {
namespace {

// Describes one side, so that the same code serves all four. `inward` is the sign that leads into
// the box: 1 inch from the right of an 8.5 inch frame is 8.5 - 1 = 7.5.
struct Edge {
  std::string_view name;
  std::string_view pad_name;
  double PageBox::* place;
  Axis axis;
  double inward;
};

// Percentages refer to the span as it is at that moment, so the order matters.
constexpr Edge kLeft = {"LEFT", "PAD-LEFT", &PageBox::Left, Axis::kX, +1};
constexpr Edge kTop = {"TOP", "PAD-TOP", &PageBox::Top, Axis::kY, +1};
constexpr Edge kRight = {"RIGHT", "PAD-RIGHT", &PageBox::Right, Axis::kX, -1};
constexpr Edge kBottom = {"BOTTOM", "PAD-BOTTOM", &PageBox::Bottom, Axis::kY, -1};

PageBox PaperFrame(const PageGeometry& page) {
  return {0, 0, page.PageWidthIn + 2 * page.OffsetXIn, page.PageHeightIn + 2 * page.OffsetYIn};
}

// Documents are laid out against a frame that ends one margin short of the root span.
PageBox PrintableFrame(const PageGeometry& page) {
  return {page.OffsetXIn, page.OffsetYIn, page.PageWidthIn, page.PageHeightIn};
}

void GoToFirstLine(tSpan& span) {
  span.X = 0;
  span.Y = 0;
  span.ReturnToOrigin();
}

// Returns whether the tag asks for it.
bool FillPrintableFrame(const Tag& tag) {
  if (!tag.Has("PRINTABLE")) return false;
  tag.Span().SetBox(PrintableFrame(tag.pass.page));
  GoToFirstLine(tag.Span());
  return true;
}

double DistanceOf(const Tag& tag, std::string_view value, Axis axis) {
  // HERE stands for the enclosing span's position, as a page coordinate and not as an offset in
  // that span.
  if (value != "HERE") return tag.InSpan().ParseMeasure(value, axis);
  const PagePoint here = tag.pass.state.Spans.Enclosing().Position();
  return axis == Axis::kX ? here.x : here.y;
}

void SetSpanEdge(const Tag& tag, const Edge& edge, const PageBox& frame) {
  tag.Span().*edge.place =
      frame.*edge.place + edge.inward * DistanceOf(tag, tag.Attr(edge.name), edge.axis);
  GoToFirstLine(tag.Span());
}

void SetSpanSize(const Tag& tag, std::string_view name, const Edge& from, const Edge& to) {
  const std::string_view value = tag.Attr(name);
  // HERE has no meaning as a size, so the far edge stays as it was.
  if (value.empty() || value == "HERE") return;
  tSpan& span = tag.Span();
  span.*to.place = span.*from.place + tag.InSpan().ParseMeasure(value, from.axis);
  GoToFirstLine(span);
}

}  // namespace

void PlaceSpan(const Tag& tag) {
  const PageGeometry& page = tag.pass.page;
  // The call also resets the span's box, so it must come before any edge is set.
  const PageBox frame = FillPrintableFrame(tag) ? PrintableFrame(page) : PaperFrame(page);
  const bool relative = tag.Has("RELATIVE");
  // On a span 8 inches wide at the paper's left, LEFT=25% moves the edge by 2. The width is then
  // 6, so RIGHT=50% counts as 3, not 4.
  for (const Edge& edge : {kLeft, kTop, kRight, kBottom}) {
    if (!tag.Has(edge.name)) continue;
    SetSpanEdge(tag, edge, relative ? tag.pass.state.Spans.Enclosing() : frame);
  }
  // Sizes come after the edges, so WIDTH overrides RIGHT: with Left at 1, a width of 3 puts Right
  // at 4.
  SetSpanSize(tag, "WIDTH", kLeft, kRight);
  SetSpanSize(tag, "HEIGHT", kTop, kBottom);
  if (tag.Has("PAGINATE;PAPERHEIGHT;PAPERWIDTH")) tag.Span().Paginate = true;
}

void PlaceHeader(const Tag& tag) {
  FillPrintableFrame(tag);
  tSpan& span = tag.Span();
  const tSpan& root = tag.pass.state.Spans.Root();
  span.Top = PrintableFrame(tag.pass.page).Top;
  span.Right = root.Right;
  span.Bottom = root.Top;
  // Needed here as well, because SetSpanSize returns early when there is no HEIGHT.
  GoToFirstLine(span);
  SetSpanSize(tag, "HEIGHT", kTop, kBottom);
}

void PlaceFooter(const Tag& tag) {
  FillPrintableFrame(tag);
  tSpan& span = tag.Span();
  const tSpan& root = tag.pass.state.Spans.Root();
  span.Bottom = PrintableFrame(tag.pass.page).Bottom;
  span.Left = root.Left;
  span.Right = root.Right;
  // Bottom must be set first, as the height is counted upward from it: Bottom 10 and HEIGHT 1 give
  // Top 9.
  span.Top = tag.Has("HEIGHT") ? span.Bottom - tag.Measure("HEIGHT", Axis::kY) : root.Bottom;
  GoToFirstLine(span);
}

void PadSpan(const Tag& tag) {
  for (const Edge& edge : {kTop, kBottom, kLeft, kRight}) {
    tag.Span().*edge.place += edge.inward * tag.Measure(edge.pad_name, edge.axis);
  }
}

}  // namespace engine
