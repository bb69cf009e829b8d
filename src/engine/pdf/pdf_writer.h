#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/drawing/device.h"
#include "engine/drawing/settings.h"
#include "engine/pdf/pdf_file.h"
#include "engine/pdf/pdf_fonts.h"

namespace engine {

// As a fill colour: do not fill.
inline constexpr Color kNoColor = 0x1FFFFFFF;

struct TPdfTextFont {
  std::uint8_t index = kPdfCourier;  // Into kPdfBaseFonts.
  int size = 12;                     // Points.
  Color color = kBlack;
};

// Writes an uncompressed PDF 1.4 file of lines, rectangles and text in the standard fonts, on pages
// of one size. Coordinates are whole points from the page's top-left corner. A document that never
// reaches EndDoc leaves nothing behind, and nothing before EndDoc fails for the disk's sake.
class TPdfWriter {
 public:
  // The file and its document information, read by BeginDoc.
  std::string FileName;
  std::string TITLE;
  std::string Author = "Pelloran";
  std::string Creator = "Pelloran";
  std::string Producer = "Pelloran";
  std::string Keywords;
  std::string Subject;

  int PageWidth = 612;
  int PageHeight = 792;
  bool Compress = false;  // Only recorded.

  // Read when a path is painted or a text is written.
  int LineWidth = 1;  // 0 keeps the width of the previous stroke.
  Color PenColor = kBlack;
  Color FillColor = kNoColor;
  TPdfTextFont Font;

  // BeginDoc begins the first page; NewPage goes between pages. Drawing needs a begun document.
  void BeginDoc();
  void NewPage();
  // Creates or replaces FileName in one step; throws when that fails.
  void EndDoc();
  void AbortDoc();
  int PageNumber() const { return file_ ? file_->page_count() : 0; }

  // Building a path.
  void PathMoveTo(int x, int y);
  void PathLineTo(int x, int y);
  void PathRect(int x1, int y1, int x2, int y2);

  // Finishing it. Without an open path these do nothing.
  void StrokePath();
  void FillPath();
  void FillStrokePath();
  void EndPath();

  // Stroked, and filled unless FillColor is kNoColor.
  void DrawRectangle(int x1, int y1, int x2, int y2);
  void FillRectangle(const DeviceRect& rect);

  // One run with its baseline starting at (x, y). The writer escapes the text.
  void WriteText(int x, int y, std::string_view text);

 private:
  PdfOutput& Page() { return file_.value().bytes(); }
  std::int64_t FlipY(int y) const { return std::int64_t{PageHeight} - y; }
  void WriteLineWidth();
  void WriteStrokeColor(Color color);
  void WriteFillColor(Color color);
  void PaintPath(std::string_view paint_operator);

  std::optional<PdfFile> file_;
  bool path_open_ = false;
};

}  // namespace engine
