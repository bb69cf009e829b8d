/*
 * Carries out a field tag according to its CODE; an unknown code does nothing. A box cell is
 * measured in the current font, drawn only if the pass draws, and moves the span on in either
 * case. A page number is not drawn here but left as text in the tag's inserted_text.
 */
#include "engine/tags/field_tag.h"

#include <string>

#include "base/ascii.h"
#include "engine/tags/box_glyphs.h"
#include "engine/text/numbers.h"
#include "engine/word_table.h"

namespace engine {
namespace {

enum class ShownPageStyle { kArabic, kUpperRoman, kLowerRoman, kUpperLetters, kLowerLetters };

constexpr Word<ShownPageStyle> kPageStyles[] = {
    {"ROMAN", ShownPageStyle::kUpperRoman},        {"I", ShownPageStyle::kUpperRoman},
    {"LOWER-ROMAN", ShownPageStyle::kLowerRoman},  {"LOWERROMAN", ShownPageStyle::kLowerRoman},
    {"ALPHA", ShownPageStyle::kUpperLetters},      {"ABC", ShownPageStyle::kUpperLetters},
    {"A", ShownPageStyle::kUpperLetters},          {"LOWER-ALPHA", ShownPageStyle::kLowerLetters},
    {"LOWERALPHA", ShownPageStyle::kLowerLetters},
};

// A numeral grows by a letter for every thousand; beyond this it would be megabytes for each field.
constexpr int kLargestRoman = 999'999;

std::string FormatNumber(int number, ShownPageStyle style) {
  switch (style) {
    case ShownPageStyle::kUpperRoman:
      // Falls through to plain digits. Lower-case numerals take this path too, and lower-casing
      // leaves digits as they are.
      if (number > kLargestRoman) break;
      return IntToRoman(number);
    case ShownPageStyle::kLowerRoman:
      return base::ToLower(FormatNumber(number, ShownPageStyle::kUpperRoman));
    case ShownPageStyle::kUpperLetters:
      return base::ToUpper(IntToLetters(number));
    case ShownPageStyle::kLowerLetters:
      return IntToLetters(number);
    case ShownPageStyle::kArabic:
      break;
  }
  return std::to_string(number);
}

void InsertPageNumber(const Tag& tag) {
  // A reference into the pass's state, so a START given here also holds for later page number
  // fields. Without a readable START the number stays as it is.
  int& number = tag.pass.state.ShownPageNo;
  number = ParseIntDef(tag.Trimmed("START"), number);
  tag.inserted_text = FormatNumber(
      number, LookUp(kPageStyles, tag.Trimmed("STYLE")).value_or(ShownPageStyle::kArabic));
}

// In inches.
struct Cell {
  double CellWidth;
  double CellLineHeight;
  double CellTextHeight;
};

Cell MeasureCell(Pass& pass) {
  // A cell is a tenth of the width of ten letters: 120 pixels at 100 per inch make it 0.12 inch
  // wide.
  const DeviceSize ten_letters = pass.canvas.TextExtent("WWWWWWWWWW");
  return {ten_letters.width / pass.page.PpiX * 0.1, pass.Span().LineHeight,
          ten_letters.height / pass.page.PpiY};
}

// Cells sit on a character grid counted from the span's left edge, and are a whole line high around
// the middle of the text, so that the strokes of neighbouring cells meet.
void DrawCellLine(Pass& pass, const Cell& cell, const CellStroke& stroke) {
  const tSpan& span = pass.Span();
  // Counted in characters rather than taken from X, so cells line up from one line to the next
  // while the font stays the same.
  const double left = span.Left + static_cast<double>(span.LineChars) * cell.CellWidth;
  // With a line height of 0.2 and a text height of 0.16, the cell runs from 0.18 above Y to 0.02
  // below it.
  const double top = span.Top + span.Y - (cell.CellLineHeight + cell.CellTextHeight) / 2;
  const DeviceRect line = pass.page.ToDevice(
      {left + stroke.x1 * cell.CellWidth, top + stroke.y1 * cell.CellLineHeight},
      {left + stroke.x2 * cell.CellWidth, top + stroke.y2 * cell.CellLineHeight});
  pass.canvas.MoveTo(line.left, line.top);
  pass.canvas.LineTo(line.right, line.bottom);
}

void InsertBoxCell(const Tag& tag) {
  tSpan& span = tag.Span();
  span.EnterLine();
  const Cell cell = MeasureCell(tag.pass);
  if (tag.pass.Drawing()) {
    for (const CellStroke& stroke : BoxGlyph(tag.Trimmed("CHAR")))
      DrawCellLine(tag.pass, cell, stroke);
  }
  // Done even when nothing was drawn, so that a measuring pass ends at the same X as a drawing
  // one. LineChars places the next cell.
  span.X += cell.CellWidth;
  ++span.LineChars;
}

}  // namespace

void InsertField(const Tag& tag) {
  const std::string_view code = tag.Trimmed("CODE");
  if (code == "LINE") {
    InsertBoxCell(tag);
  } else if (code == "PAGENUM" || code == "PAGE") {
    InsertPageNumber(tag);
  } else if (code == "WHITE") {
    tag.Span().Pen().PenMode = PenMode::kWhite;
  }
}

}  // namespace engine
