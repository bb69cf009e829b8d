#pragma once

#include <string>
#include <string_view>

namespace util {

struct Font {
  std::string name;
  double size = 10;   // Points.
  std::string style;  // Letters as in a font string.
};

// In pixels.
struct FontMetrics {
  int height = 0;
  int internal_leading = 0;
  int average_width = 0;
  int overhang = 0;
};

// Measures fonts as the screen shows them.
class FontMeter {
 public:
  virtual ~FontMeter() = default;

  virtual FontMetrics Metrics(const Font& font) const = 0;
  virtual int TextWidth(std::string_view text, const Font& font) const = 0;
};

// The largest size from 4 to 127 at which so many rows, so many average characters or a sample text
// fit a page that is measured in pixels; 4 when none fits.
int FontSizeRows(const FontMeter& meter, const std::string& font, double page_height, double rows);
int FontSizeCols(const FontMeter& meter, const std::string& font, double page_width,
                 double columns);
int FontSizeCols(const FontMeter& meter, const std::string& font, double page_width,
                 std::string_view sample);

}  // namespace util
