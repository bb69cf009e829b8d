/*
 * Declares a fake printer whose capabilities, fonts and failures a test sets through public fields
 * before handing it to the engine. The engine works through the overridden methods, and afterwards
 * the test reads the log, the current setup and the number of copies.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/drawing/printer.h"
#include "engine/support/recording_canvas.h"

namespace support {

// A 300 dpi printer with Letter paper and quarter-inch margins. Its jobs are written to `log`:
// "BeginDoc <title>", what a RecordingCanvas writes, "NewPage", and "EndDoc" or "Abort".
class ScriptedPrinter final : public engine::Printer {
 public:
  // What RestoreUserSetup puts back as a whole. The number of copies is kept outside, so restoring
  // leaves it as it was last set.
  struct Setup {
    engine::Orientation orientation = engine::Orientation::kPortrait;
    int paper = 1;
    int bin = 0;
  };

  Log log;
  bool installed = true;
  // With this false and a printer installed, there are printers but no device context. The other
  // operations do not look at it.
  bool has_driver = true;

  // The names of the operations that throw, such as "NewPage".
  std::set<std::string> failing;

  // In portrait orientation.
  std::map<engine::DeviceCap, int> caps = {
      {engine::DeviceCap::kPixelsPerInchX, 300},  {engine::DeviceCap::kPixelsPerInchY, 300},
      {engine::DeviceCap::kPhysicalOffsetX, 75},  {engine::DeviceCap::kPhysicalOffsetY, 75},
      {engine::DeviceCap::kPrintableWidth, 2400}, {engine::DeviceCap::kPrintableHeight, 3150},
  };
  std::vector<std::string> faces = {"Arial", "Courier New", "Times New Roman"};
  std::vector<std::string> screen_faces = {"Tahoma"};

  // A test changes this one to play the user's own settings; the engine's setters change only the
  // other.
  Setup user_setup;
  Setup setup;
  int copies = 1;

  bool HasPrinters() override { return installed; }
  bool HasDeviceContext() override { return installed && has_driver; }
  // Has no effect but to throw when it is marked as failing or no printer is installed.
  void Reselect() override { Try("Reselect"); }
  int GetDeviceCaps(engine::DeviceCap capability) override;
  bool SupportsOrientation() override { return installed; }
  bool SupportsCopies() override { return installed; }
  engine::Orientation GetOrientation() override;
  void SetOrientation(engine::Orientation orientation) override;
  void SetPaperSize(int paper) override;
  void SetPrinterBin(int bin) override;
  // Cannot be made to fail, so it works even without a printer.
  void RestoreUserSetup() override { setup = user_setup; }
  void SetCopies(int count) override;
  const std::vector<std::string>& FaceNames() override;
  const std::vector<std::string>& ScreenFaceNames() override { return screen_faces; }
  void BeginDoc(const std::string& title) override;
  void NewPage() override;
  void EndDoc() override { EndJob("EndDoc"); }
  void Abort() override { EndJob("Abort"); }
  bool Printing() const override { return printing_; }
  std::unique_ptr<engine::TRenderingCanvas> MakeCanvas() override;

 private:
  // Throws PrinterError for a missing printer first, whatever the operation, and then for one
  // named in `failing`.
  void Try(const std::string& operation) const;
  void EndJob(const std::string& operation);

  // True from a successful BeginDoc until EndDoc or Abort is called, whether or not that call
  // succeeds.
  bool printing_ = false;
};

}  // namespace support
