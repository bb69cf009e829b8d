/*
 * Reports the measures of the page view, the renderer and the printer in one message box, and
 * paints a test pattern of rotated text straight onto the page's window. The report grows in a
 * single string stream that ViewStats hands from one small writer to the next, so the order of the
 * calls is the order of the printed lines. Nothing is kept between two calls.
 */
#include "previewer/commands/debug_commands.h"

#include <sstream>
#include <string_view>

#include "win32/gdi.h"
#include "win32/message_box.h"

namespace previewer {
namespace {

constexpr const char* kEnd = "\r\n";

void WriteSize(std::ostream& out, int height, int width) {
  out << "  Height=" << height << kEnd << "  Width=" << width << kEnd;
}

// Subtracting the scroll positions turns the stored place into the one seen in the window, so an
// area scrolled out at the top or left prints negative figures: a top of 20 with the view scrolled
// down by 300 gives Top=-280.
void WriteArea(std::ostream& out, const char* name, const Area& area, const PageView& page) {
  out << "Position of " << name << ":" << kEnd;
  out << "  Top=" << area.top - page.ScrollPosition(ScrollAxis::kVertical) << kEnd;
  out << "  Left=" << area.left - page.ScrollPosition(ScrollAxis::kHorizontal) << kEnd;
  WriteSize(out, area.height, area.width);
}

void WriteResolution(std::ostream& out, double x, double y) {
  out << "  Pixels Per Inch (Horiz)=" << x << kEnd << "  Pixels Per Inch (Vert)=" << y << kEnd;
}

// Without a printer, its own figures are 0.
void WritePrinter(std::ostream& out, const engine::PageGeometry& page, HDC printer) {
  const auto capability = [printer](int index) { return GetDeviceCaps(printer, index); };
  out << "Printer Attributes:=" << kEnd;
  // The two figures on this line have different sources: VERTRES is the printable height that the
  // device reports, and the inches come from the page geometry. The width below is put together
  // the same way.
  out << "  PageHeight=" << capability(VERTRES) << "pix  " << page.PageHeightIn << "in" << kEnd;
  out << "  PageWidth=" << capability(HORZRES) << "pix  " << page.PageWidthIn << "in" << kEnd;
  out << "  NonPrintable Margin (Left)=" << page.OffsetXPx << "pix =" << page.OffsetXIn << "in"
      << kEnd;
  out << "  NonPrintable Margin (Top)=" << page.OffsetYPx << "pix =" << page.OffsetYIn << "in"
      << kEnd;
  WriteResolution(out, page.DpiX, page.DpiY);
  out << "Printer Capacitites:" << kEnd;
  out << "  TextCaps:" << capability(TEXTCAPS) << kEnd;
  // The mask leaves the bit's own value, so a device with a palette prints 256 here, not 1, and
  // others print 0.
  out << "  Palletized:" << (capability(RASTERCAPS) & RC_PALETTE) << kEnd;
  out << "  Bits Per Pixel:" << capability(BITSPIXEL) << kEnd;
  out << "  Actual Bits Per Pixel:" << capability(COLORRES) << kEnd;
}

}  // namespace

void ViewStats(PageView& page, const engine::tRenderer& renderer, SpoolerPrinter& printer,
               const AutomationServerLink& server) {
  std::ostringstream out;
  // The default of six significant digits would round the fractional inches and resolutions;
  // 8.2677165 would appear as 8.26772.
  out.precision(15);
  WriteArea(out, "Image", page.layout().image, page);
  WriteResolution(out, renderer.PpiX, renderer.PpiY);
  out << "Size of Invisible Bitmap:" << kEnd;
  WriteSize(out, page.PageBitmap().height(), page.PageBitmap().width());
  WriteArea(out, "Shadow", page.layout().shpShadow, page);
  WritePrinter(out, renderer, printer.Handle());
  if (server.ServerReady()) {
    out << "Objects dependent on me:" << server.ObjectCount() << kEnd;
  } else {
    out << "COM Server is not initialized." << kEnd;
  }
  win32::ShowMessage(out.str(), "Debug Information", MB_OKCANCEL);
}

void DemoRotatedText(const PageView& page) {
  constexpr std::string_view kText = "Rotated Text";
  const RECT image = page.ImageRect();
  const win32::WindowDc screen(page.handle());
  HDC dc = screen.get();
  // The largest texts can reach beyond the page image, and the clip region keeps them off the rest
  // of the window.
  IntersectClipRect(dc, image.left, image.top, image.right, image.bottom);
  SetBkMode(dc, TRANSPARENT);

  // Counting down draws the largest text first, so the smaller ones stay visible on top. Heights
  // fall from 205 to 5 in steps of 5. The escapement is in tenths of a degree, so each step turns
  // the text by 22.5 degrees and 16 steps make a full circle; the last text, n = 0, is level and
  // black.
  for (int n = 40; n >= 0; --n) {
    const LOGFONTA description = {.lfHeight = 5 * n + 5,
                                  .lfEscapement = 225 * n,
                                  .lfOrientation = 3140,
                                  .lfWeight = FW_HEAVY,
                                  .lfFaceName = "AvantGarde Bk BT"};
    const win32::UniqueFont font(CreateFontIndirectA(&description));
    // Declared after the font and so destroyed before it, because GDI must not delete a font that
    // is still selected into a device context.
    const win32::Selection selection(dc, font.get());
    SetTextColor(dc, (9 * n) | (6 * n) << 8 | (3 * n) << 16);
    TextOutA(dc, (image.left + image.right) / 2, (image.top + image.bottom) / 2, kText.data(),
             static_cast<int>(kText.size()));
  }
}

}  // namespace previewer
