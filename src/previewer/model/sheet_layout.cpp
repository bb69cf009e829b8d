/*
 * Computes from the page's measures where the paper, the printable image and the shadow lie, and
 * how large the scrolled area must be. Inches are turned into pixels with each axis's own
 * resolution.
 */
#include "previewer/model/sheet_layout.h"

#include "base/rounding.h"

namespace previewer {
namespace {

constexpr int kSheetCorner = 16;
constexpr double kShadowOffsetIn = 0.25;
constexpr double kTrailingMarginIn = 0.5;

}  // namespace

SheetLayout SheetLayout::For(const PageMeasures& page) {
  using base::Round;
  // The margins stay unrounded so that doubling them does not double a rounding error.
  const double margin_x = page.offset_x_in * page.ppi_x;
  const double margin_y = page.offset_y_in * page.ppi_y;

  SheetLayout layout;
  // At 100 pixels an inch, with an offset of 0.25 and a width of 800, the paper starts at 16 and
  // is 850 wide. The image and the shadow start at 41, and the content is 50 + 41 + 850 = 941
  // wide.
  layout.shpNonPrintable = {kSheetCorner, kSheetCorner, page.width_px + Round(margin_x * 2),
                            page.height_px + Round(margin_y * 2)};
  layout.image = {kSheetCorner + Round(margin_x), kSheetCorner + Round(margin_y), page.width_px,
                  page.height_px};
  layout.shpShadow = {Round(kSheetCorner + page.ppi_x * kShadowOffsetIn),
                      Round(kSheetCorner + page.ppi_y * kShadowOffsetIn),
                      layout.shpNonPrintable.width, layout.shpNonPrintable.height};
  layout.content_width =
      Round(page.ppi_x * kTrailingMarginIn + layout.shpShadow.left + layout.shpShadow.width);
  layout.content_height =
      Round(page.ppi_y * kTrailingMarginIn + layout.shpShadow.top + layout.shpShadow.height);
  return layout;
}

}  // namespace previewer
