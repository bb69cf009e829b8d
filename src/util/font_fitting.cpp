/*
 * Finds the largest font size at which rows, average columns or a sample text fit a page. The
 * public functions supply the measuring, and LargestSizeWithin does the search.
 */
#include "util/font_fitting.h"

namespace util {
namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 127;

// Metrics do not grow steadily with the size, so every size is tried, from the top.
template <typename Extent>
int LargestSizeWithin(double room, const std::string& name, Extent extent) {
  int size = kLargestSize;
  // The bound is tested first, so the smallest size is returned without being measured. An extent
  // equal to the room fits.
  while (size > kSmallestSize && extent(Font{name, static_cast<double>(size), ""}) > room) {
    --size;
  }
  return size;
}

}  // namespace

int FontSizeRows(const FontMeter& meter, const std::string& font, double page_height, double rows) {
  return LargestSizeWithin(page_height, font, [&](const Font& candidate) {
    const FontMetrics metrics = meter.Metrics(candidate);
    // With a height of 16 and a leading of 3, ten rows need 190 pixels.
    return rows * (metrics.height + metrics.internal_leading);
  });
}

int FontSizeCols(const FontMeter& meter, const std::string& font, double page_width,
                 double columns) {
  return LargestSizeWithin(page_width, font, [&](const Font& candidate) {
    const FontMetrics metrics = meter.Metrics(candidate);
    return columns * (metrics.average_width + metrics.overhang);
  });
}

int FontSizeCols(const FontMeter& meter, const std::string& font, double page_width,
                 std::string_view sample) {
  return LargestSizeWithin(
      page_width, font, [&](const Font& candidate) { return meter.TextWidth(sample, candidate); });
}

}  // namespace util
