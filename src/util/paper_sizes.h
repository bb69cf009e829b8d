#pragma once

#include <optional>
#include <string_view>

namespace util {

// A printer's paper as its driver describes it.
struct PrinterPaper {
  int code = 0;   // One of the DMPAPER codes of Windows.
  int width = 0;  // Tenths of a millimetre; these two count only when the code is not a known one.
  int length = 0;
};

enum class PaperSide { kWidth, kHeight };

// The side that a `PrtCaps` request asks for: a text beginning "WI" or "WD", "HI" or "HT"; or the
// number 4 for the width and 3 for the height.
std::optional<PaperSide> RequestedSide(std::string_view request);
std::optional<PaperSide> RequestedSide(double request);

// What the driver does not tell is taken from Letter paper.
double PaperInches(const PrinterPaper& paper, PaperSide side);

}  // namespace util
