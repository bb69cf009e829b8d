/*
 * Stands in for a printer by keeping its setup in fields and writing its jobs to a log. Most
 * operations first pass through Try, which throws if the printer is missing or the operation is
 * marked as failing, so a failed setter changes nothing.
 */
#include "engine/support/scripted_printer.h"

namespace support {

using engine::DeviceCap;
using engine::Orientation;

int ScriptedPrinter::GetDeviceCaps(DeviceCap capability) {
  Try("GetDeviceCaps");
  // Turning the paper swaps only the printable width and height: 2400 by 3150 becomes 3150 by
  // 2400. Offsets and resolutions stay as they are.
  if (setup.orientation == Orientation::kLandscape) {
    if (capability == DeviceCap::kPrintableWidth) return caps[DeviceCap::kPrintableHeight];
    if (capability == DeviceCap::kPrintableHeight) return caps[DeviceCap::kPrintableWidth];
  }
  return caps[capability];
}

Orientation ScriptedPrinter::GetOrientation() {
  Try("GetOrientation");
  return setup.orientation;
}

void ScriptedPrinter::SetOrientation(Orientation orientation) {
  Try("SetOrientation");
  setup.orientation = orientation;
}

void ScriptedPrinter::SetPaperSize(int paper) {
  Try("SetPaperSize");
  setup.paper = paper;
}

void ScriptedPrinter::SetPrinterBin(int bin) {
  Try("SetPrinterBin");
  setup.bin = bin;
}

void ScriptedPrinter::SetCopies(int count) {
  Try("SetCopies");
  copies = count;
}

const std::vector<std::string>& ScriptedPrinter::FaceNames() {
  Try("FaceNames");
  return faces;
}

void ScriptedPrinter::BeginDoc(const std::string& title) {
  Try("BeginDoc");
  printing_ = true;
  log.push_back("BeginDoc " + title);
}

void ScriptedPrinter::NewPage() {
  Try("NewPage");
  log.emplace_back("NewPage");
}

std::unique_ptr<engine::TRenderingCanvas> ScriptedPrinter::MakeCanvas() {
  // The canvas writes to this printer's log by reference, so it must not outlive the printer.
  return std::make_unique<RecordingCanvas>(log, caps[DeviceCap::kPixelsPerInchX],
                                           caps[DeviceCap::kPixelsPerInchY]);
}

void ScriptedPrinter::Try(const std::string& operation) const {
  if (!installed) throw engine::PrinterError("No printer.");
  if (failing.contains(operation)) throw engine::PrinterError(operation + " failed.");
}

void ScriptedPrinter::EndJob(const std::string& operation) {
  // Cleared before Try, so the job is over even when ending it throws; the log then has no closing
  // line.
  printing_ = false;
  Try(operation);
  log.push_back(operation);
}

}  // namespace support
