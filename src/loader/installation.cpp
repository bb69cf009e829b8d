#include "loader/installation.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/path.h"
#include "base/system_case.h"
#include "base/whole_file.h"
#include "loader/applications.h"
#include "loader/file_swap.h"

namespace loader {
namespace {

bool IsProgramFile(std::string_view path) {
  constexpr std::array<std::string_view, 3> kExtensions = {".EXE", ".DLL", ".APP"};
  return std::ranges::any_of(kExtensions, [&](std::string_view extension) {
    return base::EndsWithIgnoreCase(path, extension);
  });
}

// The paths below `folder`, without it and each once. A file named twice, even if spelled
// otherwise, is refused: where case is not told apart (accented letters' too) and either slash
// parts folders, the two are one file, and which of them it ends up holding is chance.
std::vector<std::string> NamesWithin(const std::string& folder,
                                     const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  std::map<std::string, std::string> seen;  // Each name by the key that tells files apart.
  for (const std::string& path : paths) {
    if (!path.starts_with(folder)) throw std::runtime_error(path + " lies outside the update.");
    std::string name = path.substr(folder.size());
    std::string key = base::ToUpperAsSystem(base::ReplaceAll(name, "/", "\\"));
    const bool is_folder = key.ends_with('\\');
    const auto [found, is_new] = seen.emplace(std::move(key), name);
    if (is_new) {
      names.push_back(std::move(name));
    } else if (!is_folder) {
      throw std::runtime_error(found->second == name
                                   ? "The update holds " + name + " twice."
                                   : "The update holds both " + found->second + " and " + name +
                                         ", which are one file.");
    }
  }
  return names;
}

void CheckSignatures(Services& services, const std::string& folder,
                     const std::vector<std::string>& names) {
  if (services.launcher.signature.state == Signature::State::kNone) return;  // Spares the reading.
  for (const std::string& name : names) {
    if (IsProgramFile(name) &&
        !IsTrusted(services.launcher.signature, services.programs.ReadSignature(folder + name))) {
      throw std::runtime_error(name + " has no valid signature from this program's publisher.");
    }
  }
}

void StoreReportedVersion(Services& services, const std::string& package) {
  const std::string key_file = base::WithExtension(package, ".KEY");
  if (!base::FileExists(key_file)) return;
  try {
    if (const auto version = services.packages.AppVer(package)) {
      StoreVersion(services, key_file, *version);
    }
  } catch (const std::exception&) {
    services.user.Tell("Error setting installed version number for " + package, "Storing Version");
  }
}

}  // namespace

bool IsTrusted(const Signature& launcher, const Signature& update) {
  if (launcher.state == Signature::State::kNone) return true;
  return update.state == Signature::State::kValid && !launcher.subject.empty() &&
         update.subject == launcher.subject;
}

std::vector<std::string> InstallFiles(Services& services, const std::string& archive) {
  FileSwap swap(services.folders.gcDataDir);
  std::vector<std::string> files =
      NamesWithin(swap.staging(), services.archives.Extract(archive, swap.staging()));
  CheckSignatures(services, swap.staging(), files);
  swap.Commit(files);
  for (std::string& file : files) file.insert(0, services.folders.gcDataDir);
  return files;
}

bool IsTopFile(const Services& services, const std::string& file, std::string_view name) {
  const std::string& folder = services.folders.gcDataDir;
  return file.starts_with(folder) &&
         base::ToUpperAsSystem(file.substr(folder.size())) == base::ToUpperAsSystem(name);
}

bool HoldsPackage(const Services& services, const Application& application,
                  const std::vector<std::string>& files) {
  return std::ranges::any_of(files, [&](const std::string& file) {
    return IsTopFile(services, file, application.PackageName());
  });
}

void InstallPackage(Services& services, const std::string& package) {
  try {
    base::ReplaceWholeFile(base::WithExtension(package, ".UPD"), "This is an Updated .APP file");
    if (services.packages.InstallUpdate(package)) {
      StoreReportedVersion(services, package);
    } else {
      services.user.Tell("Error installing update " + package, "InstallUpdate Error");
    }
  } catch (const std::exception& error) {
    ReportWithDetails(services.user, "Error installing update file: (" + package + ")!", error);
  }
}

void ReportWithDetails(User& user, const std::string& text, const std::exception& error) {
  user.CopyErrorDetails(error);
  user.Tell(text + "\r\rDetails that may be useful for support are on the clipboard.", "");
}

}  // namespace loader
