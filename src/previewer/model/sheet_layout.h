#pragma once

namespace previewer {

// A rectangle in screen pixels.
struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const Area&, const Area&) = default;
};

// The page at the present zoom, as the renderer measures it.
struct PageMeasures {
  double ppi_x = 0;
  double ppi_y = 0;
  double offset_x_in = 0;  // from the paper's edge to the printable area
  double offset_y_in = 0;
  int width_px = 0;  // of the printable area
  int height_px = 0;
};

// Where the parts of the page lie in the scrolled content of the page view.
struct SheetLayout {
  static SheetLayout For(const PageMeasures& page);

  Area shpNonPrintable;  // the whole paper; its unprintable margin is taken to be alike on both
                         // sides
  Area image;            // the printable area, which the page bitmap fills
  Area shpShadow;
  int content_width = 0;
  int content_height = 0;

  friend bool operator==(const SheetLayout&, const SheetLayout&) = default;
};

}  // namespace previewer
