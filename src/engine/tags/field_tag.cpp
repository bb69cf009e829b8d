#include "engine/tags/field_tag.h"

#include <string>

#include "base/ascii.h"
#include "engine/tags/box_glyphs.h"
#include "engine/text/numbers.h"
#include "engine/word_table.h"

namespace engine {
namespace {

enum class NumberStyle { kArabic, kUpperRoman, kLowerRoman, kUpperLetters, kLowerLetters };

constexpr Word<NumberStyle> kNumberStyles[] = {
    {"ROMAN", NumberStyle::kUpperRoman},        {"I", NumberStyle::kUpperRoman},
    {"LOWER-ROMAN", NumberStyle::kLowerRoman},  {"LOWERROMAN", NumberStyle::kLowerRoman},
    {"ALPHA", NumberStyle::kUpperLetters},      {"ABC", NumberStyle::kUpperLetters},
    {"A", NumberStyle::kUpperLetters},          {"LOWER-ALPHA", NumberStyle::kLowerLetters},
    {"LOWERALPHA", NumberStyle::kLowerLetters},
};

// A numeral grows by a letter for every thousand; beyond this it would be megabytes for each field.
constexpr int kLargestRoman = 999'999;

std::string FormatNumber(int number, NumberStyle style) {
  switch (style) {
    case NumberStyle::kUpperRoman:
      if (number > kLargestRoman) break;
      return IntToRoman(number);
    case NumberStyle::kLowerRoman:
      return base::ToLower(FormatNumber(number, NumberStyle::kUpperRoman));
    case NumberStyle::kUpperLetters:
      return base::ToUpper(IntToLetters(number));
    case NumberStyle::kLowerLetters:
      return IntToLetters(number);
    case NumberStyle::kArabic:
      break;
  }
  return std::to_string(number);
}

void InsertPageNumber(const Tag& tag) {
  int& number = tag.pass.state.ShownPageNo;
  number = ParseIntDef(tag.Word("START"), number);
  tag.inserted_text =
      FormatNumber(number, LookUp(kNumberStyles, tag.Word("STYLE")).value_or(NumberStyle::kArabic));
}

// `cell` is in inches on the page.
void DrawCellLine(Pass& pass, const PageBox& cell, const CellStroke& stroke) {
  const auto to_device = [&](double x, double y) {
    return pass.page.ToDevice({cell.Left + x * cell.Width(), cell.Top + y * cell.Height()});
  };
  const DevicePoint from = to_device(stroke.x1, stroke.y1);
  const DevicePoint to = to_device(stroke.x2, stroke.y2);
  pass.canvas.MoveTo(from.x, from.y);
  pass.canvas.LineTo(to.x, to.y);
}

// Cells sit on a character grid counted from the span's left edge, and are a whole line high around
// the middle of the text, so that the strokes of neighbouring cells meet.
void InsertBoxCell(const Tag& tag) {
  Pass& pass = tag.pass;
  tSpan& span = tag.Span();
  span.EnterLine();

  const DeviceSize ten_letters = pass.canvas.TextExtent("WWWWWWWWWW");
  const double width = ten_letters.width / pass.page.PpiX * 0.1;
  if (pass.Drawing()) {
    const double text_height = ten_letters.height / pass.page.PpiY;
    const double left = span.Left + static_cast<double>(span.LineChars) * width;
    const double top = span.Top + span.Y - (span.LineHeight + text_height) / 2;
    for (const CellStroke& stroke : BoxGlyph(tag.Word("CHAR"))) {
      DrawCellLine(pass, {left, top, left + width, top + span.LineHeight}, stroke);
    }
  }
  span.X += width;
  ++span.LineChars;
}

}  // namespace

void InsertField(const Tag& tag) {
  const std::string_view code = tag.Word("CODE");
  if (code == "LINE") {
    InsertBoxCell(tag);
  } else if (code == "PAGENUM" || code == "PAGE") {
    InsertPageNumber(tag);
  } else if (code == "WHITE") {
    tag.Span().Pen().PenMode = PenMode::kWhite;
  }
}

}  // namespace engine
