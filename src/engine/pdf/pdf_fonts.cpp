/*
 * Maps a Windows face name and its style to an index into the base fonts. The lookup gives a
 * family from constant tables, so the pointer stays valid throughout the run, and the family then
 * picks the member for the style.
 */
#include "engine/pdf/pdf_fonts.h"

#include <utility>

#include "base/ascii.h"

namespace engine {
namespace {

constexpr PdfFontFamily kHelvetica = {0, "Helvetica"};
constexpr PdfFontFamily kCourier = {kPdfCourier, "Courier New"};
constexpr PdfFontFamily kTimes = {8, "Times New Roman"};
constexpr PdfFontFamily kSymbol = {kPdfFirstSymbolFont, "Symbol"};
constexpr PdfFontFamily kDingbats = {13, "Zapf Dingbats"};

constexpr std::pair<std::string_view, const PdfFontFamily*> kFaces[] = {
    {"HELVETICA", &kHelvetica},    {"ARIAL", &kHelvetica},       {"COURIER", &kCourier},
    {"COURIER NEW", &kCourier},    {"TIMES", &kTimes},           {"TIMES NEW ROMAN", &kTimes},
    {"SYMBOL", &kSymbol},          {"ZAPFDINGBATS", &kDingbats}, {"ZAPF", &kDingbats},
    {"ZAPF DINGBATS", &kDingbats},
};

}  // namespace

std::uint8_t PdfFontFamily::IndexFor(FontStyle style) const {
  if (first_index >= kPdfFirstSymbolFont) return first_index;
  // Relies on the order regular, bold, italic, bold italic within a family: bold italic Times is 8
  // + 1 + 2 = 11.
  return static_cast<std::uint8_t>(first_index + (style.bold ? 1 : 0) + (style.italic ? 2 : 0));
}

const PdfFontFamily* FindPdfFontFamily(std::string_view face) {
  for (const auto& [name, family] : kFaces) {
    // The whole name must match, so "Arial Narrow" finds nothing.
    if (base::EqualsIgnoreCase(face, name)) return family;
  }
  return nullptr;
}

}  // namespace engine
