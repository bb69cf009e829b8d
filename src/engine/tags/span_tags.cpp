/*
 * Opens, sets up and closes spans. All the opening tags run through SetUpSpan, which differs only
 * in whether a new span is pushed and which function places it. Its steps build on each other: the
 * box comes first, then position, line spacing and font, and each reads or changes the span at the
 * top of the stack.
 */
#include "engine/tags/span_tags.h"

#include <algorithm>
#include <limits>

#include "engine/tags/setters.h"
#include "engine/tags/span_geometry.h"

namespace engine {
namespace {

enum class Opening { kNewSpan, kCurrentSpan };

// Keeps the next annotation's number above those that the document already has.
void NoteAnnotationNumber(const Tag& tag) {
  constexpr std::string_view kAutoText = "AUTOTEXT";
  // Only spans above index 1 with the class AUTOTEXT count as annotations.
  if (tag.pass.state.Spans.SpanIndex() == 1 || tag.Attr("CLASS") != kAutoText) return;
  const std::string_view name = tag.Attr("NAME");
  if (!name.starts_with(kAutoText)) return;

  // At most ten characters after the prefix are read, and anything but a whole number among them
  // throws.
  const int number = ParseWholeNumber(name.substr(kAutoText.size(), 10));
  int& next = tag.pass.status.NextAutoTextNo;
  // "AUTOTEXT12" raises the next number to at least 13. The inner minimum keeps the + 1 from
  // overflowing at the largest int.
  next = std::max(next, std::min(number, std::numeric_limits<int>::max() - 1) + 1);
}

void ReadPosition(const Tag& tag, Opening opening) {
  tSpan& span = tag.Span();
  if (tag.Has("ALIGN")) {
    // Without ALIGN, only a new span returns to its origin; a span that is being changed keeps its
    // position here.
    span.SetAlign(ParseAlignment(tag.Trimmed("ALIGN")));
  } else if (opening == Opening::kNewSpan) {
    span.ReturnToOrigin();
  }

  const SpanStack& spans = tag.pass.state.Spans;
  // Comes last so that it overrides the return to the origin. The offsets are copied as they are,
  // each counted from its own span's corner.
  if (tag.Has("STAYHERE") && spans.SpanIndex() > 1) {
    span.X = spans.Enclosing().X;
    span.Y = spans.Enclosing().Y;
  }
}

void ReadLineSpacing(const Tag& tag) {
  tSpan& span = tag.Span();
  if (const int count = tag.Count("LPP"); count > 0) {
    span.SetLinesPerPage(count, tag.pass.state.Spans.Root().Height());
  }
  // Unlike the other two, this spacing lasts only until the font changes.
  if (const int count = tag.Count("LINES"); count > 0) {
    span.LinesPerPage = 0;
    span.LinesPerInch = 0;
    // A span 10 inches high with LINES=40 gets lines of 0.25 inch. The fixed spacings are cleared
    // first, so that they no longer hold.
    span.SetLineHeight(span.Height() / count);
  }
  if (const int count = tag.Count("LPI"); count > 0) span.SetLinesPerInch(count);
}

void ReadFontAndPen(const Tag& tag) {
  SetFontName(tag.pass, tag.Attr("FONTNAME"));
  if (const int size = tag.Count("FONTSIZE"); size > 0) SetFontSize(tag.pass, size);
  SetFontColor(tag.pass, tag.Attr("FONTCOLOR;FONTCOLOUR"));
  SetPenColor(tag.pass, tag.Attr("PENCOLOR;PENCOLOUR"));
  // The general colour is applied after the specific ones, so it wins for both font and pen when a
  // tag gives both kinds.
  SetFontColor(tag.pass, tag.Attr(kColorNames));
  SetPenColor(tag.pass, tag.Attr(kColorNames));
}

void SetSpanRotation(const Tag& tag) {
  const auto angle = tag.Attr("ROTATION;ROTATE;ESC;ESCAPE;ESCAPEMENT;DIRECTION;DIR");
  if (!angle.empty()) tag.Span().Rotation = ParseAngle(angle);
}

void SetUpSpan(const Tag& tag, Opening opening, void (*place)(const Tag&)) {
  // Pending text belongs to the old span and its settings, so the block must begin before the
  // stack or the box changes.
  tag.layout.BeginBlock();
  if (opening == Opening::kNewSpan) tag.pass.state.Spans.Open();
  NoteAnnotationNumber(tag);
  place(tag);
  PadSpan(tag);
  SetSpanRotation(tag);
  // NOCLIP wins over CLIP; with neither, the span keeps the flag it has.
  tag.Span().Clip = (tag.Span().Clip || tag.Has("CLIP")) && !tag.Has("NOCLIP");
  ReadPosition(tag, opening);
  // Must follow the placing and padding, because LINES divides the span's final height.
  ReadLineSpacing(tag);
  ReadFontAndPen(tag);
}

}  // namespace

void OpenSpan(const Tag& tag) { SetUpSpan(tag, Opening::kNewSpan, PlaceSpan); }

void OpenHeader(const Tag& tag) { SetUpSpan(tag, Opening::kNewSpan, PlaceHeader); }

void OpenFooter(const Tag& tag) { SetUpSpan(tag, Opening::kNewSpan, PlaceFooter); }

void SetUpCurrentSpan(const Tag& tag) { SetUpSpan(tag, Opening::kCurrentSpan, PlaceSpan); }

void CloseSpan(const Tag& tag) {
  tag.layout.BeginBlock();
  // When Close returns false, the span that is current simply goes back to left alignment.
  if (!tag.pass.state.Spans.Close()) tag.Span().SetAlign(Alignment::kLeft);
}

}  // namespace engine
