/*
 * Measures text for PDF output by asking the screen for a font's metrics at a magnified size, then
 * scaling the pixels to PDF units. Extent and Height both go through MetricsOf, which keeps
 * metrics by family, style and size. That call must come before screen_ppi_ is read, because
 * MetricsOf fills it in.
 */
#include "engine/pdf/pdf_text_measurer.h"

#include <algorithm>
#include <limits>

#include "engine/pdf/pdf_canvas.h"

namespace engine {
namespace {

constexpr int kMagnification = 10;
constexpr std::size_t kMostFontsKept = 512;

int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Undoes the magnification along with the change of unit. At 300 units to the inch the factor is
// 30, so 160 magnified pixels at 96 per inch give 160 * 30 / 96 = 50.
int ToUnits(int magnified_pixels, int pixels_per_inch) {
  constexpr std::int64_t kFactor = kPdfUnitsPerInch / kMagnification;
  return Saturate(magnified_pixels * kFactor / std::max(pixels_per_inch, 1));
}

// Underline and strike-out change no measurement, so they do not tell fonts apart.
std::uint64_t KeyOf(const PdfFontFamily* family, const FontSettings& font) {
  // Names without a PDF family share one key, since MetricsOf measures them all with kDefaultFace.
  const std::uint64_t face = family != nullptr ? family->first_index : kPdfBaseFonts.size();
  const std::uint64_t style = (font.style.bold ? 1U : 0U) | (font.style.italic ? 2U : 0U);
  return (face << 34) | (style << 32) | static_cast<std::uint32_t>(font.size);
}

}  // namespace

DeviceSize PdfTextMeasurer::Extent(const FontSettings& font, std::string_view text) {
  const DeviceSize pixels = MetricsOf(font).Extent(text);
  return {ToUnits(pixels.width, screen_ppi_.width), ToUnits(pixels.height, screen_ppi_.height)};
}

int PdfTextMeasurer::Height(const FontSettings& font) {
  const int pixels = MetricsOf(font).height;
  return ToUnits(pixels, screen_ppi_.height);
}

const PdfFontFamily* PdfTextMeasurer::FamilyOf(const FontSettings& font) {
  if (font.name != face_) {
    face_ = font.name;
    family_ = FindPdfFontFamily(face_);
  }
  return family_;
}

const FontMetrics& PdfTextMeasurer::MetricsOf(const FontSettings& font) {
  const PdfFontFamily* family = FamilyOf(font);
  const std::uint64_t key = KeyOf(family, font);
  if (current_ != nullptr && key == current_key_) return *current_;

  // Reset first: clearing fonts_ destroys what it points to, and if Measure then threw, the next
  // call could return a dangling reference.
  current_ = nullptr;
  if (!fonts_.contains(key)) {
    if (fonts_.size() == kMostFontsKept) fonts_.clear();
    screen_ppi_ = screen_.PixelsPerInch();
    const std::string_view face = family != nullptr ? family->screen_face : kDefaultFace;
    const int size = Saturate(std::int64_t{font.size} * kMagnification);
    fonts_.emplace(key, screen_.Measure(face, size, font.style));
  }
  current_key_ = key;
  // Later insertions into an unordered_map do not move its elements, so this pointer holds until
  // the map is cleared.
  current_ = &fonts_.at(key);
  return *current_;
}

}  // namespace engine
