/*
 * Asks a printer driver for its resolution, margins and printable size, and puts workable values
 * where an answer is missing or absurd. Each reading has a reader object of its own. Resolution
 * and margins come first, because the page size is judged by them and falls back on them; inches
 * are worked out last, from the settled dots. Faults are gathered as codes and texts along the way
 * and shown together at the end.
 */
#include "engine/output/printer_metrics.h"

#include <cmath>
#include <string>

#include "base/rounding.h"
#include "engine/drawing/run_state.h"

namespace engine {
namespace {

// Limits in inches hold at any resolution: at 600 dpi a margin of up to 6000 dots passes.
constexpr double kLargestMargin = 10;  // Inches.
constexpr double kLargestPage = 100;

// The numbers of the steps go into the notice, so that a driver's fault can be told from afar.
enum class Step {
  kFindPrinter = 1,
  kAskOrientation = 2,
  kSetOrientation = 3,
  kFindContext = 4,
  kReselect = 5,
  kLoadDriver = 6,
  kDpiX = 7,
  kDpiY = 8,
  kOffsetX = 9,
  kOffsetY = 10,
  kCheckOffsetX = 11,
  kCheckOffsetY = 13,
  kWidth = 23,
  kHeight = 24,
  kCheckWidth = 25,
  kCheckHeight = 27,
};

class MetricsReader {
 public:
  MetricsReader(Printer& printer, Host& host) : printer_(printer), host_(host) {}

  PageGeometry Read(Orientation orientation) {
    ReadResolutionAndMargins(orientation);
    ReadPageSize();
    // Neither resolution can be zero here: AskResolution refuses it, and the fallback is 300.
    page_.OffsetXIn = page_.OffsetXPx / page_.DpiX;
    page_.OffsetYIn = page_.OffsetYPx / page_.DpiY;
    page_.PageWidthIn = page_.PageWidthPx / page_.DpiX;
    page_.PageHeightIn = page_.PageHeightPx / page_.DpiY;
    page_.PpiX = page_.DpiX;
    page_.PpiY = page_.DpiY;
    WarnOnce();
    return page_;
  }

 private:
  void Connect(Orientation orientation) {
    step_ = Step::kFindPrinter;
    if (!printer_.HasPrinters()) throw PrinterError("No printers are installed.");
    step_ = Step::kAskOrientation;
    if (printer_.SupportsOrientation()) {
      step_ = Step::kSetOrientation;
      printer_.SetOrientation(orientation);
    }
    step_ = Step::kFindContext;
    if (printer_.HasDeviceContext()) return;
    step_ = Step::kReselect;
    printer_.Reselect();
    // The step moves on before the second test, so a context still absent after Reselect is noted
    // as 6, while 5 is left for an exception from Reselect itself.
    step_ = Step::kLoadDriver;
    if (printer_.HasDeviceContext()) return;
    host_.ShowMessage("Cannot Load Printer Driver", "Cannot Load Printer Driver",
                      MessageButtons::kOk);
    throw PrinterError("Error retrieving Printer Handle");
  }

  void ReadResolutionAndMargins(Orientation orientation) {
    try {
      Connect(orientation);
      page_.DpiX = AskResolution(Step::kDpiX, DeviceCap::kPixelsPerInchX);
      page_.DpiY = AskResolution(Step::kDpiY, DeviceCap::kPixelsPerInchY);
      page_.OffsetXPx = Ask(Step::kOffsetX, DeviceCap::kPhysicalOffsetX);
      page_.OffsetYPx = Ask(Step::kOffsetY, DeviceCap::kPhysicalOffsetY);
      CheckMargin(Step::kCheckOffsetX, page_.OffsetXPx, page_.DpiX);
      CheckMargin(Step::kCheckOffsetY, page_.OffsetYPx, page_.DpiY);
    } catch (const std::exception& error) {
      NoteFailure(error);
      // Replaces everything, even a resolution already read, since margins in dots mean nothing
      // without the resolution they belong to.
      page_ = {.DpiX = 300, .DpiY = 300, .OffsetXPx = 75, .OffsetYPx = 12};
    }
  }

  void ReadPageSize() {
    // Set before the driver is asked, so that a side it fails to give keeps this value. With the
    // fallback above: 2550 - 75 = 2475 by 3300 - 12 = 3288 dots.
    page_.PageWidthPx = base::Round(base::Round(page_.DpiX * 8.5) - page_.OffsetXPx);
    page_.PageHeightPx = base::Round(base::Round(page_.DpiY * 11) - page_.OffsetYPx);
    try {
      // Both sides are read before either is taken, so a failure on the height leaves the width at
      // its default too.
      const double width = Ask(Step::kWidth, DeviceCap::kPrintableWidth);
      const double height = Ask(Step::kHeight, DeviceCap::kPrintableHeight);
      TakeSide(Step::kCheckWidth, page_.PageWidthPx, width, page_.DpiX);
      TakeSide(Step::kCheckHeight, page_.PageHeightPx, height, page_.DpiY);
    } catch (const std::exception& error) {
      NoteFailure(error);
    }
  }

  double Ask(Step step, DeviceCap capability) {
    step_ = step;
    // The sign is dropped because the later checks have only an upper limit; a large negative
    // answer then fails them as well.
    return std::abs(static_cast<double>(printer_.GetDeviceCaps(capability)));
  }

  double AskResolution(Step step, DeviceCap capability) {
    const double dpi = Ask(step, capability);
    if (dpi == 0) throw PrinterError("The printer driver reports no resolution.");
    return dpi;
  }

  void CheckMargin(Step step, double& dots, double dpi) {
    if (dots / dpi <= kLargestMargin) return;
    NoteProblem(step);
    // A quarter inch stands in: at 600 dpi, 7000 dots would be 11.7 inches, so the margin becomes
    // 150.
    dots = base::Round(dpi * 0.25);
  }

  void TakeSide(Step step, int& side, double dots, double dpi) {
    if (dots / dpi <= kLargestPage) {
      side = base::Round(dots);
    } else {
      NoteProblem(step);
    }
  }

  // The leading comma lets the codes follow the 36 directly: steps 11 and 25 give "(code
  // 36,11,25)".
  void NoteProblem(Step step) { codes_ += "," + std::to_string(static_cast<int>(step)); }

  void NoteFailure(const std::exception& error) {
    messages_.append(error.what()).append("\r\n");
    NoteProblem(step_);
  }

  void WarnOnce() {
    if (codes_.empty() || NoPrinterWarned) return;
    NoPrinterWarned = true;
    host_.ShowMessage(
        "There was a problem accessing the printer driver\r\n"
        "Preview paper size may not match printed output.\r\n" +
            messages_ + "(code 36" + codes_ + ")",
        "Printer Error", MessageButtons::kOk);
  }

  Printer& printer_;
  Host& host_;
  PageGeometry page_;
  // The last step begun, which tells NoteFailure where an exception came from.
  Step step_ = Step::kFindPrinter;
  std::string codes_;
  std::string messages_;
};

}  // namespace

PageGeometry ReadPrinterGeometry(Printer& printer, Orientation orientation, Host& host) {
  return MetricsReader(printer, host).Read(orientation);
}

}  // namespace engine
