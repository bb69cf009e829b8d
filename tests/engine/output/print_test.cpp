/*
 * Prints to a recording printer and checks the order of jobs, pages and texts, the messages and
 * the page measures. Print clears both logs, runs the renderer and returns what the printer was
 * told. The remaining tests take the printer away or let it report absurd measures, and look at
 * the values that the renderer falls back on.
 */
#include "base/scope_guard.h"
#include "engine/drawing_cases.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr std::string_view kAborted = "Error: #2# \"Status\"=False... Printing aborted!";

class PrintTest : public RendererTest {
 protected:
  std::string Print() {
    printer.log.clear();
    host.messages.clear();
    renderer.Print(&gauge);
    // Holds after each run, also when the job was stopped or the printer failed.
    EXPECT_FALSE(renderer.IsPrinting());
    return support::Join(printer.log);
  }

  support::PlainGauge gauge;

 private:
  // The flag is global and makes the warning appear once, so every test starts with it unset,
  // whichever ran before.
  base::ScopedValue<bool> warned_{NoPrinterWarned, false};
};

TEST_F(PrintTest, EveryCopyOfTheRangeIsAJobInThePrintersOwnDots) {
  Load("{INIT TRAY=LOWER ORIENTATION=LANDSCAPE}a\f{GOTO X=1}b\fc\fd");
  renderer.SetScale(0.5);
  // Copies just the geometry part of the renderer, to show later that printing has put the
  // preview's measures back.
  const PageGeometry preview = renderer;
  printer.copies = 2;
  renderer.CopyCount = 2;
  renderer.PageRangeOn = true;
  renderer.PageRangeFrom = 2;
  renderer.PageRangeTo = 3;
  renderer.JobTitle = "Ledger";

  // X=1 is 300 of the printer's dots, whatever the zoom. The document is sent twice for two
  // copies, and the printer's own count goes from 2 to 1, or four would come out.
  const std::string job = "BeginDoc Ledger | 'b' 300,0 | NewPage | 'c' 0,0 | EndDoc";
  EXPECT_EQ(Print(), job + " | " + job);
  EXPECT_EQ(printer.copies, 1);
  EXPECT_EQ(printer.setup.bin, 2);
  EXPECT_EQ(printer.setup.orientation, Orientation::kLandscape);
  EXPECT_TRUE(preview == static_cast<const PageGeometry&>(renderer));
  EXPECT_EQ(std::pair(gauge.Progress(), gauge.MaxValue()), std::pair(100, 100));
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(PrintTest, AStoppedCopyIsAbortedAndIsTheLast) {
  Load(StrRepeat("\r\n", 100));
  renderer.CopyCount = 3;
  renderer.JobTitle = "  ";
  // Blank lines log nothing, so the first copy leaves two entries and the BeginDoc of the second
  // makes three. That stops the second copy, and the third does not begin.
  host.on_events = [&] { renderer.StopRequested = printer.log.size() > 2; };
  // A title of mere spaces counts as none, and the file name takes its place.
  const std::string begin = "BeginDoc Quillmar -- " + renderer.DocFileName;
  EXPECT_EQ(Print(), begin + " | EndDoc | " + begin + " | Abort");
  EXPECT_THAT(host.messages, ElementsAre(kAborted));
}

TEST_F(PrintTest, FailuresOfThePrinter) {
  Load("a\fb");
  renderer.JobTitle = "T";
  for (const std::string operation : {"BeginDoc", "EndDoc"}) {
    printer.failing = {operation};
    Print();
    EXPECT_THAT(host.messages, ElementsAre("Error Printing Document!: " + operation + " failed."));
  }
  printer.failing = {"NewPage", "SetCopies"};
  // Unlike a failed BeginDoc or EndDoc, a failed NewPage does not end the job: the second page is
  // still drawn, with a beep.
  EXPECT_EQ(Print(), "BeginDoc T | 'a' 0,0 | 'b' 0,0 | EndDoc");
  EXPECT_EQ(host.beeps, 1);
  EXPECT_THAT(host.messages,
              ElementsAre("Error: #1# Error checking \"Copies\" capability of printer"));
}

TEST_F(PrintTest, WithoutAPrinterThePageIsLetterAndTheUserIsToldOnce) {
  printer.installed = false;
  EXPECT_EQ(Load("{INIT PAPER=A4}a"), 1);
  // Asks for the measures again after the load, yet just one warning may appear.
  renderer.GetCapacities();
  EXPECT_EQ(renderer.OffsetXIn, 0.25);
  EXPECT_EQ(renderer.OffsetYIn, 0.04);
  // Letter paper less the offsets: 8.5 - 0.25 = 8.25 inches wide, and 11 - 0.04 = 10.96 inches or
  // 1096 dots high.
  EXPECT_EQ(renderer.PageWidthIn, 8.25);
  EXPECT_EQ(renderer.PageHeightPx, 1096);
  EXPECT_THAT(host.messages,
              ElementsAre("Printer Error: There was a problem accessing the printer driver\r\n"
                          "Preview paper size may not match printed output.\r\n"
                          "No printers are installed.\r\nNo printer.\r\n(code 36,1,23)"));
}

TEST_F(PrintTest, AbsurdMetricsAreReplaced) {
  printer.caps[DeviceCap::kPhysicalOffsetX] = -3001;
  printer.caps[DeviceCap::kPrintableHeight] = 30001;
  renderer.GetCapacities();
  // At 300 dots to the inch this is a quarter of an inch.
  EXPECT_EQ(renderer.OffsetXPx, 75);
  EXPECT_EQ(renderer.PageHeightIn, 10.75);
  EXPECT_THAT(host.messages, ElementsAre(EndsWith("(code 36,11,27)")));

  printer.has_driver = false;
  renderer.GetCapacities();
  EXPECT_EQ(host.messages.back(), "Cannot Load Printer Driver: Cannot Load Printer Driver");
}

TEST_F(PrintTest, AZoomAboveTenSurvivesNewMetrics) {
  renderer.SetScale(1200);
  // A scale of 0 changes nothing, so the 12 from 1200 percent stays and makes the page 800 * 12 =
  // 9600 wide.
  renderer.SetScale(0);
  renderer.GetCapacities();
  EXPECT_EQ(renderer.GetScale(), 12);
  EXPECT_EQ(renderer.PageWidthPx, 9600);
}

}  // namespace
}  // namespace engine
