/*
 * Works out folders, temporary names, version numbers and proxy addresses from text. The functions
 * do not depend on one another, except that ProxyAddressOf gets its entry from HttpEntryOf.
 * MakeTempFileName alone creates a file and keeps state between calls, in its random generator.
 */
#include "previewer/model/names.h"

#include <random>
#include <stdexcept>

#include "base/ascii.h"
#include "base/environment.h"
#include "base/file_system.h"
#include "base/path.h"
#include "engine/text/str_funcs.h"

namespace previewer {
namespace {

constexpr int kHighestTempNumber = 999'998;
constexpr int kTempNameAttempts = 100;

// A setting without "=" is taken whole, as one address. In a list the first "http=" entry counts,
// and a list without one gives an empty view, which ProxyAddressOf reports as no proxy. The result
// points into `setting`.
std::string_view HttpEntryOf(std::string_view setting) {
  constexpr std::string_view kScheme = "http=";
  if (!base::Contains(setting, "=")) return base::Trim(setting);
  for (const std::string_view piece : base::Split(setting, ';')) {
    const std::string_view entry = base::Trim(piece);
    if (base::StartsWithIgnoreCase(entry, kScheme)) return entry.substr(kScheme.size());
  }
  return {};
}

}  // namespace

std::string FolderOfPath(std::string_view path) {
  const size_t at = path.find_last_of("\\:");
  if (at == std::string_view::npos) return {};
  // The three tests cover "\file", "C:file" and "C:\file". The test for 0 must precede path[at -
  // 1], which would otherwise read before the start.
  const bool is_root = at == 0 || path[at] == ':' || path[at - 1] == ':';
  return std::string(path.substr(0, is_root ? at + 1 : at));
}

std::string MakeTempFileName() {
  static std::mt19937 generator{std::random_device{}()};
  std::string folder = engine::EnvValue("TEMP");
  if (folder.empty()) folder = base::TemporaryFolder();

  for (int attempt = 1;; ++attempt) {
    const int number = std::uniform_int_distribution(0, kHighestTempNumber)(generator);
    std::string path = base::JoinPath(folder, "QM" + std::to_string(number) + ".TMP");
    try {
      // Creating the file is also the test that the name is free, so two programs cannot both be
      // given it.
      base::Files().Open(path, base::OpenMode::kCreateNew);
      return path;
    } catch (const base::FileError& error) {
      const bool taken = error.reason() == base::FileError::Reason::kAlreadyExists;
      // A taken name leads to another number, up to 100 attempts. Other failures, such as a
      // missing folder, would only repeat and are passed on at once.
      if (!taken || attempt == kTempNameAttempts) throw;
    }
  }
}

std::string VersionNumberOf(std::string_view version) {
  std::string number;
  for (const char c : version) {
    if (c == '.' && base::Contains(number, ".")) break;
    if (c == '.' || base::IsDigit(c)) number += c;
  }
  return number;
}

std::optional<std::string> ProxyAddressOf(std::string_view setting) {
  std::string_view entry = HttpEntryOf(setting);
  if (const size_t scheme = entry.find("://"); scheme != std::string_view::npos) {
    entry = base::TrimRight(entry.substr(scheme + 3), "/");
  }
  if (entry.empty()) return std::nullopt;

  const size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return std::string(entry) + ":80";
  const std::string_view port = entry.substr(colon + 1);
  if (!base::ParseInt(port)) {
    throw std::invalid_argument("'" + std::string(port) + "' is not a valid proxy port");
  }
  return std::string(entry);
}

}  // namespace previewer
