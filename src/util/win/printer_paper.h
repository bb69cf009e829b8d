#pragma once

#include <optional>

#include "util/paper_sizes.h"

namespace util {

// The paper of the default printer; nothing when there is no such printer or it does not answer.
std::optional<PrinterPaper> CurrentPrinterPaper();

// A side of that paper in inches, or -1.
double PrtCaps(PaperSide side);

}  // namespace util
