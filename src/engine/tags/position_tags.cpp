/*
 * Handles page breaks, jumps, alignment and line spacing by changing the current span. Each tag
 * that moves the position or changes alignment first has the layout deal with its pending text, so
 * that the change affects only what follows.
 */
#include "engine/tags/position_tags.h"

#include "engine/text/numbers.h"

namespace engine {
namespace {

constexpr std::string_view kAcrossNames = "LEFT;COL;X";
constexpr std::string_view kDownNames = "TOP;ROW;Y";

}  // namespace

void BreakPage(const Tag& tag) {
  tag.layout.Flush();
  // The source offset is recorded after the flush and before EndPage is called.
  tag.pass.state.PageEndOffset = tag.source.bytes.offset;
  tag.pass.EndPage();
}

void GoTo(const Tag& tag) {
  tag.layout.AlignAtPosition();
  tSpan& span = tag.Span();
  // X and Y count from the span's corner. For an absolute tag the corner is subtracted: 3 inches
  // across in a span whose Left is 2 gives X = 1.
  const PagePoint corner = tag.IsAbsolute() ? PagePoint{span.Left, span.Top} : PagePoint{};
  if (tag.Has(kAcrossNames)) span.X = tag.Measure(kAcrossNames, Axis::kX) - corner.x;
  if (tag.Has(kDownNames)) span.Y = tag.Measure(kDownNames, Axis::kY) - corner.y;
}

void GoBy(const Tag& tag) {
  tag.layout.AlignAtPosition();
  tag.Span().X += tag.Measure(kAcrossNames, Axis::kX);
  tag.Span().Y += tag.Measure(kDownNames, Axis::kY);
}

void OpenAlign(const Tag& tag) {
  tag.layout.BeginBlock();
  const Alignment alignment = ParseAlignment(tag.Value());
  // An unknown word still begins a block, but pushes no alignment.
  if (alignment == Alignment::kOther) return;
  tag.Span().PushAlign();
  tag.Span().SetAlign(alignment);
}

void CloseAlign(const Tag& tag) {
  tag.layout.BeginBlock();
  tag.Span().PopAlign();
}

void FixLinesPerPage(const Tag& tag) {
  // A value that is not a number counts as 2 lines; zero or less changes nothing.
  const int count = ParseIntDef(tag.Value(), 2);
  if (count > 0) tag.Span().SetLinesPerPage(count, tag.pass.state.Spans.Root().Height());
}

// Without a number, the next change of font decides the line height again.
void FixLinesPerInch(const Tag& tag) {
  const int count = ParseIntDef(tag.Value(), 0);
  if (count > 0) {
    tag.Span().SetLinesPerInch(count);
  } else {
    tag.Span().LinesPerInch = 0;
  }
}

}  // namespace engine
