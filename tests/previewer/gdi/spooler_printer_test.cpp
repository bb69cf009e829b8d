// These run against the rig's one printer: "Laser", with Letter paper at 300 dpi.
#include "previewer/gdi/spooler_printer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/drawing/rendering_canvas.h"

namespace previewer {
namespace {

using engine::Orientation;
using engine::PrinterError;

TEST(SpoolerPrinter, StartsOnTheDefaultPrinter) {
  SpoolerPrinter printer;
  EXPECT_EQ(printer.PrinterName(), "Laser");
  EXPECT_THAT(printer.FaceNames(), testing::Contains("Courier New"));
  // A refused index leaves the current printer selected.
  EXPECT_THROW(printer.SetPrinterIndex(99), PrinterError);
  EXPECT_EQ(printer.Printers().at(printer.PrinterIndex()), "Laser");
}

TEST(SpoolerPrinter, ADocumentsSetUpShowsInTheMetricsUntilItIsTakenAway) {
  SpoolerPrinter printer;
  const int width = printer.PageWidth();
  const int height = printer.PageHeight();
  printer.SetPaperSize(DMPAPER_LEGAL);
  // Legal is 14 inches high and Letter 11, which makes 3 * 300 dots more. Landscape then turns
  // that height into the width.
  EXPECT_EQ(printer.PageHeight(), height + 3 * 300);
  printer.SetOrientation(Orientation::kLandscape);
  EXPECT_EQ(printer.PageWidth(), height + 3 * 300);

  printer.RestoreUserSetup();
  EXPECT_EQ(printer.GetOrientation(), Orientation::kPortrait);
  EXPECT_EQ(printer.PageWidth(), width);
  // An unknown paper is ignored, as is a bin number too large for the 16-bit field that holds it.
  printer.SetPaperSize(9999);
  printer.SetPrinterBin(70000);
  EXPECT_EQ(printer.PageHeight(), height);
}

TEST(SpoolerPrinter, OnlyWhatTheUserChangesInTheDialogOutlastsTheDocument) {
  const DeviceMode before = DeviceMode::DefaultsOf("Laser");
  PageSetup setup = {.orientation = DMORIENT_LANDSCAPE, .paper = DMPAPER_LEGAL};
  const DeviceMode shown = before.With(setup);
  DeviceMode confirmed = shown;
  confirmed->dmPaperSize = DMPAPER_A4;

  // The user changed the paper, so it leaves the document's setup and stays in the confirmed mode.
  // The orientation was not touched: it stays with the document, and the confirmed mode gets back
  // the portrait from before.
  confirmed.SeparateFrom(setup, shown, before);
  EXPECT_EQ(setup, PageSetup{.orientation = DMORIENT_LANDSCAPE});
  EXPECT_EQ(confirmed->dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(confirmed->dmOrientation, DMORIENT_PORTRAIT);
}

TEST(SpoolerPrinter, AnOpenJobKeepsItsPrinter) {
  SpoolerPrinter printer;
  // The canvas is made before the job begins and is used within it.
  const auto canvas = printer.MakeCanvas();
  EXPECT_THROW(printer.NewPage(), PrinterError);
  printer.BeginDoc("Never printed");
  EXPECT_THROW(printer.SetOrientation(Orientation::kLandscape), PrinterError);
  EXPECT_THROW(printer.BeginDoc("Second"), PrinterError);
  canvas->Font = {"Courier New", 12};
  // Courier New at 12 points has ten characters to the inch, which is 300 dots here.
  EXPECT_EQ(canvas->TextWidth("0123456789"), 300);

  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.GetOrientation(), Orientation::kPortrait);
}

}  // namespace
}  // namespace previewer
