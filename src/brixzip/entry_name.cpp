/*
 * Turns an entry's stored name into a relative Windows path, or refuses it. The name is cut at its
 * separators, each piece is checked by itself, and the accepted pieces are joined again.
 */
#include "brixzip/entry_name.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace brixzip {
namespace {

// Windows takes these for devices in any folder and with any extension.
bool IsDevice(std::string_view name) {
  constexpr std::array<std::string_view, 7> kDevices = {"CON",    "PRN",     "AUX",   "NUL",
                                                        "CONIN$", "CONOUT$", "CLOCK$"};
  constexpr std::string_view kPortDigits = "0123456789\xB9\xB2\xB3";  // Superscripts count too.
  // Only the part before the first period counts: "com1.tar.gz" gives "COM1", which is a port.
  const std::string stem = base::ToUpper(base::TrimRight(name.substr(0, name.find('.'))));
  if (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT"))) {
    return kPortDigits.find(stem.back()) != std::string_view::npos;
  }
  return std::ranges::find(kDevices, stem) != kDevices.end();
}

// A piece ".." needs no test of its own, because it ends in a period. The colon rules out both
// drives and streams. Bytes are compared as unsigned, or those above 0x7F would pass for control
// characters.
bool IsOrdinaryName(std::string_view name) {
  return name.find_first_of(":*?\"<>|") == std::string_view::npos &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' '; }) &&
         !name.ends_with('.') && !name.ends_with(' ') && !IsDevice(name);
}

}  // namespace

std::optional<std::string> SafeRelativePath(std::string_view stored_name) {
  const std::string name = base::ReplaceAll(stored_name, "/", "\\");
  if (name.empty() || name.starts_with('\\')) return std::nullopt;

  std::string path;
  for (const std::string_view piece : base::Split(name, '\\')) {
    // Empty pieces and "." add nothing: "a/./b//c.txt" becomes "a\b\c.txt".
    if (piece.empty() || piece == ".") continue;
    if (!IsOrdinaryName(piece)) return std::nullopt;
    path.append(piece) += '\\';
  }
  if (name.ends_with('\\')) return path;
  if (path.empty()) return std::nullopt;
  path.pop_back();
  return path;
}

}  // namespace brixzip
