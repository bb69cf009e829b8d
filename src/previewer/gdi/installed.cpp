/*
 * Asks Windows for printer and typeface names and copies them into strings that the caller owns.
 * The functions are independent and keep no state; a query that fails gives an empty result.
 */
#include "previewer/gdi/installed.h"

#include <winspool.h>

#include <set>
#include <span>

namespace previewer {
namespace {

int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM faces) noexcept {
  reinterpret_cast<std::set<std::string>*>(faces)->insert(font->lfFaceName);
  return TRUE;
}

}  // namespace

std::vector<std::string> InstalledPrinters() {
  // Level 4 gives the names without waiting for any print server.
  constexpr DWORD kLevel = 4;
  constexpr DWORD kKinds = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  std::vector<BYTE> buffer;
  DWORD size = 0;
  DWORD count = 0;
  // The first pass has an empty buffer and only learns the size. The list may grow between two
  // calls, so the loop tries again while more room is asked for; any other failure ends it.
  while (!EnumPrintersA(kKinds, nullptr, kLevel, buffer.data(), size, &size, &count)) {
    if (size <= buffer.size()) return {};
    buffer.resize(size);
  }
  std::vector<std::string> names;
  for (const auto& printer : std::span(reinterpret_cast<PRINTER_INFO_4A*>(buffer.data()), count)) {
    names.emplace_back(printer.pPrinterName);
  }
  return names;
}

std::string DefaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterA(nullptr, &size);
  std::vector<char> name(size + 1);
  return GetDefaultPrinterA(name.data(), &size) ? name.data() : "";
}

std::vector<std::string> InstalledFaces(HDC dc) {
  LOGFONTA any = {};
  // This character set reports a face once for each set it supports; the std::set folds the
  // repeats and sorts the names.
  any.lfCharSet = DEFAULT_CHARSET;
  std::set<std::string> faces;
  EnumFontFamiliesExA(dc, &any, AddFace, reinterpret_cast<LPARAM>(&faces), 0);
  return {faces.begin(), faces.end()};
}

}  // namespace previewer
