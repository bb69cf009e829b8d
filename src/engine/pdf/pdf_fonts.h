// The fourteen fonts that every PDF reader has, and the Windows faces that they stand for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/drawing/settings.h"

namespace engine {

inline constexpr std::array<std::string_view, 14> kPdfBaseFonts = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Symbol",      "ZapfDingbats",
};

inline constexpr std::uint8_t kPdfCourier = 4;
// From here on the fonts have neither styles nor a Windows encoding.
inline constexpr std::uint8_t kPdfFirstSymbolFont = 12;

struct PdfFontFamily {
  std::uint8_t first_index;      // Into kPdfBaseFonts.
  std::string_view screen_face;  // The face by which its text is measured.

  std::uint8_t IndexFor(FontStyle style) const;
};

// The family for a face name (case-blind), or null when PDF has nothing like it.
const PdfFontFamily* FindPdfFontFamily(std::string_view face);

}  // namespace engine
