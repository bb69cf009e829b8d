/*
 * Holds the settings with which text is laid out in one region, and hands them to the canvas on
 * request. Line height lives both in the span and in its current font entry, and a change of
 * alignment also moves X, so the setters keep these together.
 */
#include "engine/layout/span.h"

#include <algorithm>

#include "base/rounding.h"
#include "engine/drawing/rendering_canvas.h"
#include "engine/word_table.h"

namespace engine {

Alignment ParseAlignment(std::string_view word) {
  static constexpr Word<Alignment> kAlignments[] = {
      {"LEFT", Alignment::kLeft}, {"CENTER", Alignment::kCenter}, {"RIGHT", Alignment::kRight}};
  return LookUp(kAlignments, word).value_or(Alignment::kOther);
}

void tFontInfo::ApplyTo(FontSettings& font) const {
  font.name = Name;
  font.size = Size;
  font.style = Style;
  font.color = Color | kPaletteRelative;
}

int ScalePenWidth(int width, double scale) {
  // A width of 4 at scale 0.1 rounds to 0 and is raised to 1, so the pen does not vanish.
  return width <= 1 ? width : std::max(1, base::Round(width * scale));
}

void tSpan::Assign(const tSpan& enclosing) {
  SetBox(enclosing);
  X = enclosing.X;
  Y = enclosing.Y;
  LineHeight = enclosing.LineHeight;
  LinesPerPage = enclosing.LinesPerPage;
  LinesPerInch = enclosing.LinesPerInch;
  LineChars = enclosing.LineChars;
  Clip = enclosing.Clip;
  Paginate = enclosing.Paginate;
  Rotation = enclosing.Rotation;
  // Only the top entries of the stacks are taken over, so closing tags inside this span cannot
  // uncover entries pushed outside it.
  AlignStack.Top() = enclosing.GetAlign();
  Pen() = enclosing.Pen();
  Font() = enclosing.Font();
  Font().Escapement = 0;
}

void tSpan::Assert(TRenderingCanvas& canvas, double scale) const {
  Font().ApplyTo(canvas.Font);
  const tPenInfo& pen = Pen();
  canvas.Pen = {pen.PenColor | kPaletteRelative, ScalePenWidth(pen.PenWidth, scale), pen.PenStyle,
                pen.PenMode};
  canvas.Brush = {pen.BrushColor, pen.BrushStyle};
}

void tSpan::SetLineHeight(double height) {
  LineHeight = height;
  Font().LineHeight = height;
}

void tSpan::SetLinesPerPage(int count, double page_height) {
  // The two counts exclude each other; 66 lines on 11 inches give a height of 1/6 inch.
  LinesPerPage = count;
  LinesPerInch = 0;
  SetLineHeight(page_height / count);
}

void tSpan::SetLinesPerInch(int count) {
  LinesPerPage = 0;
  LinesPerInch = count;
  SetLineHeight(1.0 / count);
}

void tSpan::PopFont() {
  if (FontStack.Pop()) LineHeight = Font().LineHeight;
}

void tSpan::SetAlign(Alignment alignment) {
  AlignStack.Top() = alignment;
  ReturnToOrigin();
}

void tSpan::PopAlign() {
  if (AlignStack.Pop()) ReturnToOrigin();
}

void tSpan::ReturnToOrigin() {
  // In a span 4 inches wide the origins are 0, 2 and 4; kOther leaves X where it is.
  switch (GetAlign()) {
    case Alignment::kLeft:
      X = 0;
      break;
    case Alignment::kCenter:
      X = Width() * 0.5;
      break;
    case Alignment::kRight:
      X = Width();
      break;
    case Alignment::kOther:
      break;
  }
}

}  // namespace engine
