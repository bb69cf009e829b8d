/*
 * Applies single attribute values to the font and pen of the pass's current span. Callers pass raw
 * attribute text, and each setter decides what a blank or unknown value means: mostly that the
 * present setting stays. Changes of face or size go on to FitLineHeight, so the line height
 * follows the font.
 */
#include "engine/tags/setters.h"

#include "base/ascii.h"
#include "base/rounding.h"
#include "engine/tags/measures.h"
#include "engine/text/color_words.h"
#include "engine/text/numbers.h"
#include "engine/text/str_funcs.h"
#include "engine/word_table.h"

namespace engine {
namespace {

// Far more than a face name can have. Font entries are copied often, so padding is cut off.
constexpr std::size_t kLongestName = 255;

// A word that is not in this table leaves the pen's mode unchanged.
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

// The present colour is also handed over as the fallback, so a value that names no colour leaves
// it alone.
void ReadColor(const Pass& pass, std::string_view value, Color& color) {
  color = ParseColor(value, color, pass.options.UseColor);
}

}  // namespace

void UseFace(Pass& pass, std::string_view name) {
  // The name must be stored before the call below, which fits the line height to the font now in
  // force.
  pass.Span().Font().Name = StrLeft(name, kLongestName);
  pass.FitLineHeight();
}

void SetFontName(Pass& pass, std::string_view name) {
  if (StrIsBlank(name)) return;
  // With box characters drawn as lines, the line-drawing face is not needed, and a plain
  // fixed-pitch one takes its place before the printer is asked.
  if (pass.box_chars_as_lines && name == "MS LINEDRAW") name = "Courier New";
  // An exception from the check or from the change of face is reported and goes no further, so the
  // document carries on.
  try {
    if (pass.faces.Accepts(name)) UseFace(pass, name);
  } catch (const std::exception& error) {
    pass.Report(error.what(), "Error tRenderer.SetFontName");
  }
}

void SetFontSize(Pass& pass, int points) {
  // The stored size includes the render scale: 12 points at a scale of 2 are kept as 24.
  pass.Span().Font().Size = base::Round(pass.page.RenderScale * points);
  pass.FitLineHeight();
}

void SetFontColor(Pass& pass, std::string_view value) {
  ReadColor(pass, value, pass.Span().Font().Color);
}

void SetFontRotation(Pass& pass, std::string_view value) {
  // The angle is stored in radians. A malformed number such as "1-2" throws out of here, as
  // ParseAngle is not guarded.
  if (!StrIsBlank(value)) pass.Span().Font().Escapement = ParseAngle(value);
}

void SetBackColor(Pass& pass, std::string_view value) {
  if (StrIsBlank(value)) return;
  tFontInfo& font = pass.Span().Font();
  // The fallback is white and not the present background, unlike in the other colour setters.
  font.BackColor = ParseColor(value, kWhite, pass.options.UseColor);
  // Only a clear background is switched to solid; a pattern chosen earlier stays.
  if (font.BackStyle == BrushStyle::kClear) font.BackStyle = BrushStyle::kSolid;
}

void SetBackStyle(Pass& pass, std::string_view value) {
  if (!StrIsBlank(value)) pass.Span().Font().BackStyle = ParseBrushStyle(value, BrushStyle::kClear);
}

void SetPenColor(Pass& pass, std::string_view value) {
  ReadColor(pass, value, pass.Span().Pen().PenColor);
}

void SetPenWidth(Pass& pass, std::string_view value) {
  // The default of 0 fails the test, so text that is not a number is treated like a width of zero
  // and ignored.
  if (const int width = ParseIntDef(value, 0); width > 0) pass.Span().Pen().PenWidth = width;
}

void SetPenMode(Pass& pass, std::string_view value) {
  if (const auto mode = LookUp(kModes, StrTrim(value))) pass.Span().Pen().PenMode = *mode;
}

void SetPenStyle(Pass& pass, std::string_view value) {
  std::string_view word = StrTrim(value);
  // Both words are turned into the table's own word for an invisible pen before the lookup.
  if (word == "TRANSPARENT" || word == "NONE") word = "CLEAR";
  if (const auto style = ParsePenStyle(word)) pass.Span().Pen().PenStyle = *style;
}

void SetFillColor(Pass& pass, std::string_view value) {
  ReadColor(pass, value, pass.Span().Pen().BrushColor);
}

void SetFillStyle(Pass& pass, std::string_view value) {
  BrushStyle& style = pass.Span().Pen().BrushStyle;
  // The present style is its own fallback, so an unknown word writes back the same value.
  style = ParseBrushStyle(StrTrim(value), style);
}

std::optional<PenStyle> ParsePenStyle(std::string_view word) { return LookUp(kStyles, word); }

}  // namespace engine
