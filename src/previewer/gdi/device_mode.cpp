#include "previewer/gdi/device_mode.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>

#include "engine/drawing/printer.h"

namespace previewer {
namespace {

// The driver of one printer, which makes and checks its settings.
class Driver {
 public:
  explicit Driver(std::string printer) : name_(std::move(printer)) {
    if (!OpenPrinterA(name_.data(), &handle_, nullptr)) Fail();
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver() { ClosePrinter(handle_); }

  LONG Properties(DEVMODEA* out, DEVMODEA* in, DWORD mode) {
    const LONG result = DocumentPropertiesA(nullptr, handle_, name_.data(), out, in, mode);
    if (result <= 0) Fail();
    return result;
  }

  std::size_t SettingsSize() { return static_cast<std::size_t>(Properties(nullptr, nullptr, 0)); }

 private:
  [[noreturn]] void Fail() const {
    throw engine::PrinterError("The printer \"" + name_ + "\" is not available.");
  }

  std::string name_;
  HANDLE handle_ = nullptr;
};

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

DeviceMode::DeviceMode(std::size_t size) : bytes_(std::max(size, sizeof(DEVMODEA))) {}

DeviceMode::DeviceMode(const DEVMODEA& record)
    : DeviceMode(std::size_t{record.dmSize} + record.dmDriverExtra) {
  std::memcpy(bytes_.data(), &record, std::size_t{record.dmSize} + record.dmDriverExtra);
}

DeviceMode DeviceMode::DefaultsOf(const std::string& printer) {
  Driver driver(printer);
  DeviceMode defaults(driver.SettingsSize());
  driver.Properties(defaults.get(), nullptr, DM_OUT_BUFFER);
  return defaults;
}

DeviceMode DeviceMode::With(const PageSetup& setup, const std::string& printer) const {
  DeviceMode wanted = *this;
  if (setup.orientation) wanted->dmOrientation = *setup.orientation;
  if (setup.paper) SetPaper(*wanted.get(), *setup.paper);
  if (setup.bin) wanted->dmDefaultSource = *setup.bin;

  Driver driver(printer);
  DeviceMode accepted(driver.SettingsSize());
  driver.Properties(accepted.get(), wanted.get(), DM_IN_BUFFER | DM_OUT_BUFFER);
  return accepted;
}

void DeviceMode::SeparateFrom(PageSetup& setup, const DeviceMode& shown, const DeviceMode& before) {
  DEVMODEA& mode = *get();
  if (Keep(setup.orientation, mode.dmOrientation, shown->dmOrientation)) {
    mode.dmOrientation = before->dmOrientation;
  }
  if (Keep(setup.paper, mode.dmPaperSize, shown->dmPaperSize)) SetPaper(mode, before->dmPaperSize);
  if (Keep(setup.bin, mode.dmDefaultSource, shown->dmDefaultSource)) {
    mode.dmDefaultSource = before->dmDefaultSource;
  }
}

}  // namespace previewer
