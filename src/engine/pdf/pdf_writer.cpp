/*
 * Turns drawing calls into PDF content operators, written as text to the current page of file_.
 * The Path methods append segments and set path_open_; a stroke, fill or EndPath then writes one
 * painting operator through PaintPath, which clears it. Pens, fills and fonts are public fields,
 * read at the moment of painting. BeginDoc must come first, since file_.value() throws without a
 * document.
 */
#include "engine/pdf/pdf_writer.h"

#include <algorithm>
#include <array>

#include "base/scope_guard.h"

namespace engine {
namespace {

// A colour byte as a fraction of 255. Three decimals tell all 256 levels apart.
std::string FractionText(Color level) {
  if (level == 0) return "0";
  if (level == 255) return "1";
  // Rounds to the nearest thousandth: level 128 gives 128127 / 255 = 502. Adding 1000 below keeps
  // leading zeros, so level 1 becomes "1004" and then "0.004".
  const Color thousandths = (level * 1000 + 127) / 255;
  return std::to_string(1000 + thousandths).replace(0, 1, "0.");
}

void WriteColor(PdfOutput& out, Color color, std::string_view color_operator) {
  static const auto fractions = [] {
    std::array<std::string, 256> texts;
    for (Color level = 0; level < texts.size(); ++level) texts[level] = FractionText(level);
    return texts;
  }();
  out.WriteLine(fractions[RedOf(color)], " ", fractions[GreenOf(color)], " ",
                fractions[BlueOf(color)], color_operator);
}

}  // namespace

void TPdfWriter::BeginDoc() {
  // An aborted document may have left a path open.
  path_open_ = false;
  file_.emplace(FileName, PdfInfo{Producer, Author, Creator, Keywords, Subject, TITLE});
}

void TPdfWriter::NewPage() {
  EndPath();
  file_.value().NextPage();
}

void TPdfWriter::EndDoc() {
  // Drops the document even when Finish throws, so a failed EndDoc cannot be repeated without a
  // new BeginDoc.
  const base::ScopeExit close([this] { file_.reset(); });
  EndPath();
  // FlipY has already used PageHeight for everything drawn, so it must not change between the
  // first drawing and this call.
  file_.value().Finish({PageWidth, PageHeight});
}

void TPdfWriter::AbortDoc() { file_.reset(); }

void TPdfWriter::PathMoveTo(int x, int y) {
  Page().WriteLine(x, " ", FlipY(y), " m");
  path_open_ = true;
}

void TPdfWriter::PathLineTo(int x, int y) {
  Page().WriteLine(x, " ", FlipY(y), " l");
  path_open_ = true;
}

void TPdfWriter::PathRect(int x1, int y1, int x2, int y2) {
  // The corners may come in any order. PDF wants the lower left one and a size: (10, 100) to (60,
  // 150) on a page 792 high gives "10 642 50 50 re".
  const auto [left, right] = std::minmax(x1, x2);
  const auto [top, bottom] = std::minmax(y1, y2);
  Page().WriteLine(left, " ", FlipY(bottom), " ", std::int64_t{right} - left, " ",
                   std::int64_t{bottom} - top, " re");
  path_open_ = true;
}

void TPdfWriter::StrokePath() {
  if (!path_open_) return;
  WriteLineWidth();
  WriteStrokeColor(PenColor);
  Page().WriteLine("1 J");
  Page().WriteLine("1 j");
  PaintPath("S");
}

void TPdfWriter::FillPath() {
  if (!path_open_) return;
  WriteFillColor(FillColor);
  PaintPath("f");
}

void TPdfWriter::FillStrokePath() {
  if (!path_open_) return;
  WriteLineWidth();
  WriteStrokeColor(PenColor);
  WriteFillColor(FillColor);
  PaintPath("B");
}

void TPdfWriter::EndPath() {
  if (path_open_) PaintPath("n");
}

void TPdfWriter::DrawRectangle(int x1, int y1, int x2, int y2) {
  PathRect(x1, y1, x2, y2);
  // kNoColor is a marker and must be caught here, because FillStrokePath writes FillColor as it
  // stands.
  if (FillColor == kNoColor) {
    StrokePath();
  } else {
    FillStrokePath();
  }
}

void TPdfWriter::FillRectangle(const DeviceRect& rect) {
  PathRect(rect.left, rect.top, rect.right, rect.bottom);
  FillPath();
}

void TPdfWriter::WriteText(int x, int y, std::string_view text) {
  // A text object may not begin inside an unfinished path, so a pending one is ended unpainted.
  EndPath();
  PdfOutput& out = Page();
  out.WriteLine("BT");
  WriteFillColor(Font.color);
  out.WriteLine("0 Tr");
  // Font resources are named from /F1, while Font.index counts from 0.
  out.WriteLine("/F", Font.index + 1, " ", Font.size, " Tf");
  out.WriteLine(x, " ", FlipY(y), " Td");
  out.Write("(");
  out.WriteEscaped(text);
  out.WriteLine(") Tj");
  out.WriteLine("ET");
}

void TPdfWriter::WriteLineWidth() {
  if (LineWidth != 0) Page().WriteLine(LineWidth, " w");
}

void TPdfWriter::WriteStrokeColor(Color color) { WriteColor(Page(), color, " RG"); }

void TPdfWriter::WriteFillColor(Color color) { WriteColor(Page(), color, " rg"); }

void TPdfWriter::PaintPath(std::string_view paint_operator) {
  Page().WriteLine(paint_operator);
  path_open_ = false;
}

}  // namespace engine
