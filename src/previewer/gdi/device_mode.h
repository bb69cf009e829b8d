#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32/windows_api.h"

namespace previewer {

// What a document asks of the printer, in the system's codes. The rest is the user's to choose.
struct PageSetup {
  std::optional<short> orientation;
  std::optional<short> paper;
  std::optional<short> bin;

  bool operator==(const PageSetup&) const = default;
};

// A printer's settings: the system's DEVMODE record, followed by the driver's own bytes.
class DeviceMode {
 public:
  explicit DeviceMode(const DEVMODEA& record);

  // The defaults of an installed printer. Throws engine::PrinterError.
  static DeviceMode DefaultsOf(std::string printer);

  DEVMODEA* operator->() { return get(); }
  DEVMODEA* get() { return reinterpret_cast<DEVMODEA*>(bytes_.data()); }
  const DEVMODEA* operator->() const { return get(); }
  const DEVMODEA* get() const { return reinterpret_cast<const DEVMODEA*>(bytes_.data()); }
  std::size_t size() const { return std::size_t{get()->dmSize} + get()->dmDriverExtra; }

  // A copy with the set-up laid over it. The driver ignores codes that it does not know.
  DeviceMode With(const PageSetup& setup) const;

  // For settings that the user confirmed after being shown `shown`, which was `before` with `setup`
  // laid over it: a choice that the user changed is taken out of `setup`, and one left alone goes
  // back to what it was before, since it is still only the document's.
  void SeparateFrom(PageSetup& setup, const DeviceMode& shown, const DeviceMode& before);

 private:
  explicit DeviceMode(std::size_t size);

  std::vector<char> bytes_;
};

}  // namespace previewer
