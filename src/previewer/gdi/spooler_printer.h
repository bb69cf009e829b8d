#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/drawing/printer.h"
#include "previewer/gdi/device_mode.h"
#include "previewer/gdi/gdi_canvas.h"
#include "win32/handles.h"
#include "win32/windows_api.h"

// After the main Windows header.
#include <commdlg.h>

namespace previewer {

// The installed printers, and the one among them that is current: at first the system's default
// printer, or the first one when there is no default. The spooler is not asked before it is needed.
// Failures throw engine::PrinterError; so does choosing or setting up a printer during a job.
class SpoolerPrinter final : public engine::Printer {
 public:
  SpoolerPrinter() = default;
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;
  // Aborts an open job.
  ~SpoolerPrinter() override;

  // The names of the installed printers. Never throws.
  const std::vector<std::string>& Printers();
  // Reads the list again, keeping the current printer if it is still there. Never throws.
  void Refresh();

  // The current printer's place in Printers(), or -1 when there is none. Never throws.
  int PrinterIndex();
  // Empty when there is none. Never throws.
  std::string PrinterName();

  // Another printer starts from its driver's defaults, under the document's page set-up.
  void SetPrinterIndex(int index);
  // Throws when the system has no default printer.
  void SelectDefaultPrinter();

  int Copies();

  // Runs the system's print dialog on the current printer and settings, and takes over the printer
  // and settings that the user confirms. The caller fills in and reads back the rest of `dialog`
  // (owner, flags, pages, copies), leaving hDevMode and hDevNames null. False when cancelled.
  bool RunPrintDialog(PRINTDLGA& dialog);

  // The device context, for listing fonts in the font dialog; null without a working printer. It is
  // valid until the printer or its settings change.
  HDC Handle();

  bool HasPrinters() override;
  bool HasDeviceContext() override;
  void Reselect() override;
  int GetDeviceCaps(engine::DeviceCap capability) override;
  bool SupportsOrientation() override;
  bool SupportsCopies() override;
  engine::Orientation GetOrientation() override;
  void SetOrientation(engine::Orientation orientation) override;
  void SetPaperSize(int paper) override;
  void SetPrinterBin(int bin) override;
  void RestoreUserSetup() override;
  void SetCopies(int copies) override;
  const std::vector<std::string>& FaceNames() override;
  const std::vector<std::string>& ScreenFaceNames() override;
  void BeginDoc(const std::string& title) override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override;
  std::unique_ptr<engine::TRenderingCanvas> MakeCanvas() override;

 private:
  // Each of these three throws when it cannot be had.
  const std::string& CurrentName();
  DeviceMode& UserMode();
  HDC Connect();

  void Disconnect();
  void Choose(const std::string& name);
  void ChangeSetup(std::optional<short>& choice, int code);
  bool Offers(DWORD field);
  void EndCurrentPage();

  std::optional<std::vector<std::string>> printers_;
  std::string name_;
  std::optional<DeviceMode> user_mode_;
  PageSetup setup_;
  std::optional<std::vector<std::string>> faces_;
  std::optional<std::vector<std::string>> screen_faces_;
  win32::UniqueDc dc_;
  GdiCanvas canvas_;
  bool printing_ = false;
};

}  // namespace previewer
