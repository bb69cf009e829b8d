#pragma once

#include <string>

#include "engine/drawing/device.h"

namespace engine {

// What goes to the printer or into a PDF file, and on which paper.
struct PrintOptions {
  // The title of a print job or a PDF. When it is blank, a job is named after the document.
  std::string JobTitle;

  // Every copy is a job of its own. A PDF holds one copy.
  int CopyCount = 1;

  bool PageRangeOn = false;
  int PageRangeFrom = 0;
  int PageRangeTo = 0;

  Orientation PaperOrientation = Orientation::kPortrait;

  // The operating system's code of the paper source; 0 leaves the choice to the printer.
  int PaperBin = 0;
};

}  // namespace engine
