#include "util/win/printer_paper.h"

#include <string>
#include <vector>

#include "win32/handles.h"

// Needs the Windows header before it.
#include <winspool.h>

namespace util {
namespace {

std::optional<std::string> DefaultPrinterName() {
  DWORD length = 0;
  GetDefaultPrinterA(nullptr, &length);
  std::string name(length, '\0');
  if (!GetDefaultPrinterA(name.data(), &length)) return std::nullopt;
  return name;
}

}  // namespace

std::optional<PrinterPaper> CurrentPrinterPaper() {
  std::optional<std::string> name = DefaultPrinterName();
  win32::Unique<HANDLE, ClosePrinter> printer;
  if (!name || !OpenPrinterA(name->data(), printer.put(), nullptr)) return std::nullopt;

  const LONG size = DocumentPropertiesA(nullptr, printer.get(), name->data(), nullptr, nullptr, 0);
  if (size <= 0) return std::nullopt;
  // The driver's own data follows the record.
  std::vector<DEVMODEA> room((static_cast<std::size_t>(size) / sizeof(DEVMODEA)) + 1);
  if (DocumentPropertiesA(nullptr, printer.get(), name->data(), room.data(), nullptr,
                          DM_OUT_BUFFER) != IDOK) {
    return std::nullopt;
  }
  const DEVMODEA& mode = room.front();
  return PrinterPaper{mode.dmPaperSize, mode.dmPaperWidth, mode.dmPaperLength};
}

double PrtCaps(PaperSide side) {
  const std::optional<PrinterPaper> paper = CurrentPrinterPaper();
  return paper ? PaperInches(*paper, side) : -1;
}

}  // namespace util
