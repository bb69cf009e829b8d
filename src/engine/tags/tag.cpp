/*
 * Reads a tag's attributes as text, counts, colours, measures and points. The lookups all go
 * through GetAttr or the span's measures, and Corner combines them into the place where a drawing
 * starts.
 */
#include "engine/tags/tag.h"

#include "engine/text/attributes.h"
#include "engine/text/color_words.h"
#include "engine/text/numbers.h"
#include "engine/text/str_funcs.h"

namespace engine {

std::string_view Tag::Attr(std::string_view names) const { return GetAttr(text, names); }

std::string_view Tag::Trimmed(std::string_view names) const { return StrTrim(Attr(names)); }

// Only leading digits count: 12PT gives 12, while -5 gives 0 because a sign is no digit.
int Tag::Count(std::string_view names) const { return ParseIntDef(Attr(names), 0); }

Color Tag::ColorOr(std::string_view names, Color fallback) const {
  return ParseColor(Attr(names), fallback, pass.options.UseColor);
}

Measures Tag::InSpan() const { return {pass.page, Span(), pass.state.Spans.Root()}; }

double Tag::Measure(std::string_view names, Axis axis, double fallback) const {
  return InSpan().GetMeasureAttr(text, names, axis, fallback);
}

PagePoint Tag::Point(std::string_view names, PagePoint fallback) const {
  return InSpan().ParsePoint(fallback, Attr(names), IsAbsolute());
}

PagePoint Tag::Corner() const {
  if (Has("AT;FROM")) return Point("AT;FROM");

  const tSpan& span = Span();
  if (IsAbsolute()) {
    return {Measure("LEFT;COL", Axis::kX, span.Position().x),
            Measure("TOP;ROW", Axis::kY, span.Position().y)};
  }
  // X and Y are offsets within the span, so its corner is added: Left 2 and X 3 give 5.
  return {span.Left + Measure("LEFT;COL", Axis::kX, span.X),
          span.Top + Measure("TOP;ROW", Axis::kY, span.Y)};
}

}  // namespace engine
