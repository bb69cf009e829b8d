/*
 * Opens and closes a pen on the current span. OpenPen pushes an entry on the span's pen stack and
 * overwrites the parts that the tag names; ClosePen pops it, which brings the earlier pen back.
 * The canvas is not touched here.
 */
#include "engine/tags/pen_tags.h"

#include "engine/text/color_words.h"
#include "engine/word_table.h"

namespace engine {
namespace {

constexpr Word<PenMode> kModes[] = {
    {"BLACK", PenMode::kBlack},
    {"WHITE", PenMode::kWhite},
    {"NOP", PenMode::kNop},
    {"NOT", PenMode::kNot},
    {"COPY", PenMode::kCopy},
    {"NOTCOPY", PenMode::kNotCopy},
    {"MERGEPENNOT", PenMode::kMergePenNot},
    {"MASKPENNOT", PenMode::kMaskPenNot},
    {"MERGENOTPEN", PenMode::kMergeNotPen},
    {"MASKNOTPEN", PenMode::kMaskNotPen},
    {"MERGE", PenMode::kMerge},
    {"NOTMERGE", PenMode::kNotMerge},
    {"MASK", PenMode::kMask},
    {"NOTMASK", PenMode::kNotMask},
    {"XOR", PenMode::kXor},
    {"NOTXOR", PenMode::kNotXor},
};

constexpr Word<PenStyle> kStyles[] = {
    {"SOLID", PenStyle::kSolid},
    {"DASH", PenStyle::kDash},
    {"DOT", PenStyle::kDot},
    {"DASHDOT", PenStyle::kDashDot},
    {"DASHDOTDOT", PenStyle::kDashDotDot},
    {"CLEAR", PenStyle::kClear},
    {"INSIDEFRAME", PenStyle::kInsideFrame},
};

}  // namespace

std::optional<PenStyle> ParsePenStyle(std::string_view word) { return LookUp(kStyles, word); }

void OpenPen(const Tag& tag) {
  tag.Span().PushPen();
  // Taken after the push, so that the edits below land on the entry that ClosePen removes.
  tPenInfo& pen = tag.Span().Pen();
  pen.PenColor = tag.ColorOr(kColorNames, pen.PenColor);
  // An unknown or missing word keeps the mode that the pen already has.
  pen.PenMode = LookUp(kModes, tag.Word("MODE")).value_or(pen.PenMode);

  const std::string_view style = tag.Word("STYLE");
  // These two words are not in the style table, so they are handled before it is searched.
  const bool invisible = style == "TRANSPARENT" || style == "NONE";
  pen.PenStyle = invisible ? PenStyle::kClear : ParsePenStyle(style).value_or(pen.PenStyle);

  pen.BrushColor = tag.ColorOr("FILLCOLOR;FILLCOLOUR", pen.BrushColor);
  pen.BrushStyle = ParseBrushStyle(tag.Word("FILLSTYLE"), pen.BrushStyle);
  // Zero and negative widths leave the pen as it is.
  if (const int width = tag.Count("WIDTH"); width > 0) pen.PenWidth = width;
}

void ClosePen(const Tag& tag) { tag.Span().PopPen(); }

}  // namespace engine
