/*
 * Applies font tags to the span's current font entry. OpenFont pushes an entry and changes that
 * one, so CloseFont only has to pop it. A new face or size refits the line height at once, while
 * colours, background and rotation do not.
 */
#include "engine/tags/font_tags.h"

#include "base/ascii.h"
#include "base/rounding.h"
#include "engine/text/color_words.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

// Far more than a face name can have. Font entries are copied often, so padding is cut off.
constexpr std::size_t kLongestName = 255;

void UseFace(Pass& pass, std::string_view name) {
  pass.Span().Font().Name = StrLeft(name, kLongestName);
  pass.FitLineHeight();
}

void ReadBackground(const Tag& tag, tFontInfo& font) {
  if (tag.Has(kBackColorNames)) {
    font.BackColor = tag.ColorOr(kBackColorNames, kWhite);
    // A background colour would not show with a clear brush. The style attribute is read
    // afterwards and so has the last word, even to make it clear again.
    if (font.BackStyle == BrushStyle::kClear) font.BackStyle = BrushStyle::kSolid;
  }
  if (const auto style = tag.Attr("BACKSTYLE;BKSTYLE;BGSTYLE"); !style.empty()) {
    font.BackStyle = ParseBrushStyle(style, BrushStyle::kClear);
  }
}

}  // namespace

void SetFontName(Pass& pass, std::string_view name) {
  if (StrIsBlank(name)) return;
  // Swapped before the check below, so it is Courier New that the printer must accept.
  if (pass.box_chars_as_lines && base::EqualsIgnoreCase(name, "MS LINEDRAW")) name = "Courier New";
  try {
    if (pass.faces.Accepts(name)) UseFace(pass, name);
  } catch (const std::exception& error) {
    pass.Report(error.what(), "Error tRenderer.SetFontName");
  }
}

void SetFontSize(Pass& pass, int points) {
  // At zoom 1.5, 12 points are stored as 18.
  pass.Span().Font().Size = base::Round(pass.page.RenderScale * points);
  pass.FitLineHeight();
}

void OpenFont(const Tag& tag) {
  tag.Span().PushFont();
  SetFontName(tag.pass, tag.Attr("NAME"));
  if (const int size = tag.Count("SIZE"); size > 0) SetFontSize(tag.pass, size);

  tFontInfo& font = tag.Span().Font();
  font.Color = tag.ColorOr(kColorNames, font.Color);
  ReadBackground(tag, font);
  const auto angle = tag.Attr("ROTATION;ROTATE;ESCAPEMENT;ESCAPE;ESC;DIR;DIRECTION");
  if (!angle.empty()) font.Escapement = ParseAngle(angle);
}

void CloseFont(const Tag& tag) { tag.Span().PopFont(); }

void UseFixedFace(const Tag& tag) { UseFace(tag.pass, tag.pass.options.FixedFontName); }

void UseProportionalFace(const Tag& tag) { UseFace(tag.pass, tag.pass.options.PropFontName); }

}  // namespace engine
