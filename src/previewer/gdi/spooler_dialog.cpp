#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "base/bytes.h"
#include "base/scope_guard.h"
#include "previewer/gdi/spooler_printer.h"

namespace previewer {
namespace {

// The dialog takes and returns its records as blocks of movable memory.
HGLOBAL ToBlock(const void* bytes, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GHND, size);
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

std::string FromBlock(HGLOBAL block) {
  const base::ScopeExit unlock([block] { GlobalUnlock(block); });
  return {static_cast<const char*>(GlobalLock(block)), GlobalSize(block)};
}

// A DEVNAMES record: the offsets of the driver's, the printer's and the port's name, and the names.
std::string NamesRecord(const std::string& printer) {
  const std::string_view names[] = {"winspool", printer, ""};
  std::string record(sizeof(DEVNAMES), '\0');
  for (std::size_t i = 0; i < std::size(names); ++i) {
    base::StoreLittleEndian(record, i * sizeof(WORD), static_cast<WORD>(record.size()));
    record.append(names[i]).push_back('\0');
  }
  return record;
}

std::string PrinterNameIn(const std::string& record) {
  return &record.at(base::LoadLittleEndian<WORD>(record, offsetof(DEVNAMES, wDeviceOffset)));
}

}  // namespace

bool SpoolerPrinter::RunPrintDialog(PRINTDLGA& dialog) {
  const base::ScopeExit free_blocks([&dialog] {
    GlobalFree(std::exchange(dialog.hDevMode, nullptr));
    GlobalFree(std::exchange(dialog.hDevNames, nullptr));
  });

  // Without a working printer the dialog starts from the default one, or says that there is none.
  std::optional<DeviceMode> before;
  std::optional<DeviceMode> shown;
  if (HasDeviceContext()) {
    before = UserMode();
    shown = before->With(setup_);
    (*shown)->dmCopies = static_cast<short>(std::max<WORD>(dialog.nCopies, 1));
    const std::string names = NamesRecord(name_);
    dialog.hDevMode = ToBlock(shown->get(), shown->size());
    dialog.hDevNames = ToBlock(names.data(), names.size());
  }
  if (!PrintDlgA(&dialog) || dialog.hDevMode == nullptr || dialog.hDevNames == nullptr)
    return false;

  DeviceMode confirmed(*reinterpret_cast<const DEVMODEA*>(FromBlock(dialog.hDevMode).data()));
  // Depending on the driver, the number of copies comes back in one place or the other.
  dialog.nCopies = std::max(dialog.nCopies, static_cast<WORD>(confirmed->dmCopies));
  Reselect();
  Choose(PrinterNameIn(FromBlock(dialog.hDevNames)));
  if (before && shown) confirmed.SeparateFrom(setup_, *shown, *before);
  user_mode_ = std::move(confirmed);
  return true;
}

}  // namespace previewer
