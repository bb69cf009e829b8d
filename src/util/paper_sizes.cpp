#include "util/paper_sizes.h"

#include <array>
#include <string>

#include "base/ascii.h"

namespace util {
namespace {

struct Sheet {
  double width;  // Inches.
  double height;
};

constexpr Sheet Millimetres(double width, double height) { return {width / 25.4, height / 25.4}; }

constexpr Sheet kLetter = {8.5, 11};

// In the order of their codes, from 1.
constexpr auto kSheets = std::to_array<Sheet>({
    kLetter,
    kLetter,                // Letter small
    {11, 17},               // Tabloid
    {17, 11},               // Ledger
    {8.5, 14},              // Legal
    {5.5, 8.5},             // Statement
    {7.25, 10.5},           // Executive
    Millimetres(297, 420),  // A3
    Millimetres(210, 297),  // A4
    Millimetres(210, 297),  // A4 small
    Millimetres(148, 210),  // A5
    Millimetres(250, 354),  // B4
    Millimetres(182, 257),  // B5
    {8.5, 13},              // Folio
    Millimetres(215, 275),  // Quarto
    {10, 14},
    {11, 17},
    kLetter,                // Note
    {3.875, 8.875},         // Envelope #9
    {4.125, 9.5},           // Envelope #10
    {4.5, 10.375},          // Envelope #11
    {4.75, 11},             // Envelope #12
    {5, 11.5},              // Envelope #14
    {17, 22},               // C sheet
    {22, 34},               // D sheet
    {34, 44},               // E sheet
    Millimetres(110, 220),  // Envelope DL
    Millimetres(162, 229),  // Envelope C5
    Millimetres(324, 458),  // Envelope C3
    Millimetres(229, 324),  // Envelope C4
    Millimetres(114, 162),  // Envelope C6
    Millimetres(114, 229),  // Envelope C65
    Millimetres(250, 353),  // Envelope B4
    Millimetres(176, 250),  // Envelope B5
    Millimetres(176, 125),  // Envelope B6
    Millimetres(110, 230),  // Envelope Italy
    {3.875, 7.5},           // Envelope Monarch
    {3.625, 6.5},           // Envelope 6 3/4
    {14.875, 11},           // US standard fanfold
    {8.5, 12},              // German standard fanfold
    {8.5, 13},              // German legal fanfold
});

Sheet SheetOf(const PrinterPaper& paper) {
  const auto index = static_cast<std::size_t>(paper.code) - 1;
  if (index < kSheets.size()) return kSheets.at(index);
  constexpr double kUnitsPerInch = 254;
  return {paper.width > 0 ? paper.width / kUnitsPerInch : kLetter.width,
          paper.length > 0 ? paper.length / kUnitsPerInch : kLetter.height};
}

}  // namespace

std::optional<PaperSide> RequestedSide(std::string_view request) {
  const std::string start = base::ToUpper(base::Trim(request).substr(0, 2));
  if (start == "HI" || start == "HT") return PaperSide::kHeight;
  if (start == "WI" || start == "WD") return PaperSide::kWidth;
  return std::nullopt;
}

std::optional<PaperSide> RequestedSide(double request) {
  if (request == 3) return PaperSide::kHeight;
  if (request == 4) return PaperSide::kWidth;
  return std::nullopt;
}

double PaperInches(const PrinterPaper& paper, PaperSide side) {
  const Sheet sheet = SheetOf(paper);
  return side == PaperSide::kWidth ? sheet.width : sheet.height;
}

}  // namespace util
