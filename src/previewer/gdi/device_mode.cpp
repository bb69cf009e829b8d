/*
 * Builds printer settings and moves a document's wishes into and out of them. DefaultsOf asks the
 * driver for a record, With lays a set-up over a copy of it, and SeparateFrom sorts a confirmed
 * record into what the user chose and what only the document asked for.
 */
#include "previewer/gdi/device_mode.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>

#include "engine/drawing/printer.h"
#include "win32/handles.h"

namespace previewer {
namespace {

void SetPaper(DEVMODEA& mode, short paper) {
  mode.dmPaperSize = paper;
  // Any of these would take precedence over the paper's code.
  mode.dmFields &= ~static_cast<DWORD>(DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME);
  mode.dmFields |= DM_PAPERSIZE;
}

// True when the choice is still the document's.
bool Keep(std::optional<short>& documents, short confirmed, short shown) {
  if (confirmed != shown) documents.reset();
  return documents.has_value();
}

}  // namespace

// Never smaller than the fixed record, so its members can be read even when the one copied in is
// shorter.
DeviceMode::DeviceMode(std::size_t size) : bytes_(std::max(size, sizeof(DEVMODEA))) {}

DeviceMode::DeviceMode(const DEVMODEA& record)
    : DeviceMode(std::size_t{record.dmSize} + record.dmDriverExtra) {
  std::memcpy(bytes_.data(), &record, std::size_t{record.dmSize} + record.dmDriverExtra);
}

DeviceMode DeviceMode::DefaultsOf(std::string printer) {
  win32::Unique<HANDLE, ClosePrinter> handle;
  const auto ask_driver = [&](DEVMODEA* record, DWORD mode) {
    // With mode 0 and no record the driver returns the size it needs; with DM_OUT_BUFFER it fills
    // the record.
    return DocumentPropertiesA(nullptr, handle.get(), printer.data(), record, nullptr, mode);
  };
  // Zero stands for a printer that cannot be opened, which ends in the same exception as a
  // driver's negative result.
  const LONG size =
      OpenPrinterA(printer.data(), handle.put(), nullptr) ? ask_driver(nullptr, 0) : 0;
  if (size > 0) {
    DeviceMode defaults(static_cast<std::size_t>(size));
    if (ask_driver(defaults.get(), DM_OUT_BUFFER) == IDOK) return defaults;
  }
  throw engine::PrinterError("The printer \"" + printer + "\" is not available.");
}

DeviceMode DeviceMode::With(const PageSetup& setup) const {
  DeviceMode wanted = *this;
  if (setup.orientation) wanted->dmOrientation = *setup.orientation;
  if (setup.paper) SetPaper(*wanted.get(), *setup.paper);
  if (setup.bin) wanted->dmDefaultSource = *setup.bin;
  return wanted;
}

void DeviceMode::SeparateFrom(PageSetup& setup, const DeviceMode& shown, const DeviceMode& before) {
  DEVMODEA& mode = *get();
  // Say the document asks for landscape (2) over portrait (1). If the user leaves 2, the record
  // returns to 1 and the set-up keeps 2; if the user picks 1, the record keeps 1 and the set-up
  // loses its wish.
  if (Keep(setup.orientation, mode.dmOrientation, shown->dmOrientation)) {
    mode.dmOrientation = before->dmOrientation;
  }
  if (Keep(setup.paper, mode.dmPaperSize, shown->dmPaperSize)) SetPaper(mode, before->dmPaperSize);
  if (Keep(setup.bin, mode.dmDefaultSource, shown->dmDefaultSource)) {
    mode.dmDefaultSource = before->dmDefaultSource;
  }
}

}  // namespace previewer
