#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/drawing/text_metrics.h"
#include "engine/pdf/pdf_fonts.h"

namespace engine {

// Measures text in 1/300 inch. It asks the screen once for each font, at ten times the size so that
// the screen's coarse pixels hardly matter.
class PdfTextMeasurer {
 public:
  explicit PdfTextMeasurer(TextMetrics& screen) : screen_(screen) {}

  DeviceSize Extent(const FontSettings& font, std::string_view text);
  int Height(const FontSettings& font);

  // FindPdfFontFamily, remembering the last answer.
  const PdfFontFamily* FamilyOf(const FontSettings& font);

 private:
  const FontMetrics& MetricsOf(const FontSettings& font);

  TextMetrics& screen_;
  DeviceSize screen_ppi_;
  std::string face_;
  const PdfFontFamily* family_ = nullptr;  // Of face_.
  std::unordered_map<std::uint64_t, FontMetrics> fonts_;
  std::uint64_t current_key_ = 0;
  const FontMetrics* current_ = nullptr;
};

}  // namespace engine
