#pragma once

#include <string>

#include "engine/drawing/device.h"
#include "engine/pdf/pdf_canvas.h"

namespace engine {

// One PDF export. Set it up, call BeginDoc, draw on PDFCanvas with NewPage between the pages, and
// finish with EndDoc or AbortDoc. Only EndDoc changes the file, or fails to write it.
class tPDFMaker {
 public:
  // `metrics` must outlive the maker.
  explicit tPDFMaker(TextMetrics& metrics) : PDFCanvas(metrics) {}

  tPDFCanvasWrapper PDFCanvas;

  // The settings that need no conversion (FileName, TITLE, Author, LineWidth, Font and so on).
  TPdfWriter& Settings() { return PDFCanvas.Writer; }

  void SetFileName(std::string path);
  void SetTitle(std::string title);

  // The size of every page in target units, 1/300 inch: Letter unless it is set. It is kept in
  // whole points, so a size may read back a little smaller.
  int PageWidth() const;
  int PageHeight() const;
  void SetPageWidth(int width);
  void SetPageHeight(int height);

  // Only recorded: for a landscape page, exchange the width and the height.
  engine::Orientation Orientation = engine::Orientation::kPortrait;

  // The number of pages begun in the open document.
  int PageNumber() const;

  void BeginDoc();
  void NewPage();

  // Creates or replaces the file in one step. On failure it throws, and an existing file stays.
  void EndDoc();

  // Drops the document; an existing file stays as it was.
  void AbortDoc();
};

}  // namespace engine
