#include "engine/layout/text_layout.h"

#include <algorithm>
#include <string>

#include "base/ascii.h"
#include "engine/layout/run_painter.h"
#include "engine/text/entities.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

// A user's annotation is stored on the last line of its page, but is no part of that line.
constexpr std::string_view kAnnotationStart = R"({SPAN CLASS="AUTOTEXT")";

// More pieces than this cannot share a page's width, and measuring them again for each of a line's
// blocks would take quadratic time.
constexpr std::size_t kMostPiecesMeasured = 500;

std::string RestOfLine(const LineRest& rest) {
  std::string text;
  bool in_annotation = false;
  const std::size_t end = std::min(rest.line.size(), rest.first + kMostPiecesMeasured);
  for (std::size_t i = rest.first; i < end; ++i) {
    if (rest.line[i - 1].tag.starts_with(kAnnotationStart)) in_annotation = true;
    if (rest.line[i - 1].tag == "{/SPAN}") in_annotation = false;
    const std::string_view run = rest.line[i].run;
    if (!in_annotation && !run.empty()) text += DecodeEntities(run);
  }
  return text;
}

// What the marks of search hits have split off a run.
std::string RestOfRun(const LineRest& rest) {
  std::string text;
  for (std::size_t i = rest.first; rest.line[i - 1].source.hit_mark != HitMark::kNone; ++i) {
    text += DecodeEntities(rest.line[i].run);
  }
  return text;
}

double ShiftedBaseline(const tSpan& span) {
  if (span.SuperLevel > span.SubLevel) return span.Y - span.LineHeight * 0.5;
  if (span.SubLevel > span.SuperLevel) return span.Y + span.LineHeight / 3;
  return span.Y;
}

}  // namespace

void TextLayout::BeginLine() {
  BeginBlock();
  AlignWholeLine = true;
}

void TextLayout::BeginBlock() {
  Flush();
  AlignBlockStart = true;
}

void TextLayout::AlignAtPosition() {
  Flush();
  AlignWholeLine = false;
  AlignBlockStart = true;
}

void TextLayout::Add(std::string_view run, const LineRest& rest) {
  if (base::Contains(run, "&")) {
    Place(DecodeEntities(run), rest);
  } else {
    Place(run, rest);
  }
  AlignBlockStart = false;
}

void TextLayout::Place(std::string_view text, const LineRest& rest) {
  tSpan& span = pass_.Span();
  const Alignment alignment = span.GetAlign();
  if (alignment == Alignment::kCenter) text = Center(text, rest);
  span.EnterLine();
  span.LineChars += std::ssize(text);

  if (alignment == Alignment::kRight) {
    right_block_.Add(text, ShiftedBaseline(span));
    return;
  }
  const DeviceSize size = pass_.canvas.TextExtent(text);
  if (pass_.Drawing()) {
    PaintRun(pass_, span.Font(),
             {text, {span.Left + span.X, span.Top + ShiftedBaseline(span)}, size});
  }
  if (alignment != Alignment::kOther) span.X += size.width / pass_.page.PpiX;
}

// Moves the position to where a centred run begins, and returns what is to be drawn of the run.
std::string_view TextLayout::Center(std::string_view text, const LineRest& rest) {
  if (!AlignBlockStart) return text;
  const std::string block =
      std::string(text) + (AlignWholeLine ? RestOfLine(rest) : RestOfRun(rest));
  pass_.Span().X -= pass_.canvas.TextWidth(StrTrim(block)) / pass_.page.PpiX * 0.5;
  return AlignWholeLine ? StrTrimLeft(text) : text;
}

}  // namespace engine
