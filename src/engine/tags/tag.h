#pragma once

#include <string>
#include <string_view>

#include "engine/document/markup_line.h"
#include "engine/layout/pass.h"
#include "engine/layout/text_layout.h"
#include "engine/tags/measures.h"

namespace engine {

// The synonyms that several tags share.
inline constexpr std::string_view kColorNames = "COLOR;COLOUR";
inline constexpr std::string_view kBackColorNames =
    "BACKCOLOR;BACKCOLOUR;BKCOLOR;BKCOLOUR;BACK;BK;BG;BGCOLOR;BGCOLOUR";
inline constexpr std::string_view kWidthNames = "WIDTH;WID";
inline constexpr std::string_view kHeightNames = "HEIGHT;HIG;HT";

// One tag as its handler sees it: its attributes, and the pass that it acts on. `names` lists
// synonyms, as in "LEFT;COL".
struct Tag {
  Pass& pass;
  TextLayout& layout;
  std::string_view text;  // Upper-cased, with its braces.
  const TagSource& source;

  // What the handler puts here is drawn where the tag stood.
  std::string& inserted_text;

  tSpan& Span() const { return pass.Span(); }

  // An attribute's value as written, or trimmed; empty when it is missing or blank.
  std::string_view Attr(std::string_view names) const;
  std::string_view Trimmed(std::string_view names) const;
  bool Has(std::string_view names) const { return !Attr(names).empty(); }

  // The value after the first "=", as in {LPI=6}.
  std::string_view Value() const { return Attr(""); }

  // The leading digits of an attribute; 0 when there are none.
  int Count(std::string_view names) const;

  Color ColorOr(std::string_view names, Color fallback) const;

  Measures InSpan() const;
  double Measure(std::string_view names, Axis axis, double fallback = 0) const;

  // Whether the tag's points are measured from the paper's corner rather than the span's.
  bool IsAbsolute() const { return !Trimmed("ABS;ABSOLUTE").empty(); }
  PagePoint Point(std::string_view names, PagePoint fallback = {}) const;

  // Where a shape or a picture begins: AT or FROM, or else LEFT and TOP, which default to the
  // current position.
  PagePoint Corner() const;
};

}  // namespace engine
