#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/drawing/device.h"

namespace engine {

class TRenderingCanvas;

class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The current printer, as the engine needs it. An operation that cannot be done, for instance
// because no printer is installed, throws PrinterError unless it says otherwise.
class Printer {
 public:
  virtual ~Printer() = default;

  // Whether the system has any printer. Never throws.
  virtual bool HasPrinters() = 0;

  // Whether the driver gives a device context for the current settings. Never throws.
  virtual bool HasDeviceContext() = 0;
  // Selects the current printer again, so that its driver is loaded afresh.
  virtual void Reselect() = 0;

  // Metrics under the current settings, in dots. The page is the printable area.
  virtual int GetDeviceCaps(DeviceCap capability) = 0;
  int PageWidth() { return GetDeviceCaps(DeviceCap::kPrintableWidth); }
  int PageHeight() { return GetDeviceCaps(DeviceCap::kPrintableHeight); }

  // What the driver offers; false without a printer.
  virtual bool SupportsOrientation() = 0;
  virtual bool SupportsCopies() = 0;

  // The page set-up. These settings lie over the user's own (the driver's defaults, or what was
  // chosen in the print dialog) until RestoreUserSetup, which never throws, takes them away. Paper
  // and bin are the operating system's codes. Setting a value that is in force costs nothing.
  virtual Orientation GetOrientation() = 0;
  virtual void SetOrientation(Orientation orientation) = 0;
  virtual void SetPaperSize(int paper) = 0;
  virtual void SetPrinterBin(int bin) = 0;
  virtual void RestoreUserSetup() = 0;

  virtual void SetCopies(int copies) = 0;

  // The typefaces of the printer and of the screen, cached. Valid until another printer is chosen.
  virtual const std::vector<std::string>& FaceNames() = 0;
  virtual const std::vector<std::string>& ScreenFaceNames() = 0;

  // A job opens with its first page begun. After EndDoc or Abort it is closed, even if they throw.
  virtual void BeginDoc(const std::string& title) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  virtual bool Printing() const = 0;

  // A target that draws into whichever job is open. It must not outlive the printer. Making one
  // never throws.
  virtual std::unique_ptr<TRenderingCanvas> MakeCanvas() = 0;
};

}  // namespace engine
