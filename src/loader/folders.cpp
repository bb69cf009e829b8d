#include "loader/folders.h"

#include <initializer_list>

#include "base/file_system.h"

namespace loader {
namespace {

std::optional<std::string> FirstExisting(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    if (base::FileExists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindPackage(const Folders& folders, const std::string& stem) {
  for (const std::string& folder : {folders.gcModDir, folders.gcDataDir, folders.gcProgDir}) {
    if (auto path = FirstExisting({folder + stem + ".APP", folder + stem + ".DLL"})) return path;
  }
  return std::nullopt;
}

std::optional<std::string> FindPackageOfCopy(const Folders& folders, const std::string& stem) {
  return FirstExisting({folders.gcProgDir + stem + ".APP", folders.gcDataDir + stem + ".APP",
                        folders.gcProgDir + stem + ".DLL", folders.gcDataDir + stem + ".DLL"});
}

std::optional<std::string> FindIcon(const Folders& folders, const std::string& stem) {
  return FirstExisting({folders.gcProgDir + stem + ".ICO", folders.gcDataDir + stem + ".ICO"});
}

bool WantsMessageBoxCheck(const Folders& folders) {
  return FirstExisting({folders.gcProgDir + "Check1.upd", folders.gcDataDir + "Check1.upd"})
      .has_value();
}

std::vector<std::string> FilesMatching(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> paths;
  for (const base::FileInfo& entry : base::ListMatching(folder, pattern)) {
    if (!entry.is_folder) paths.push_back(folder + entry.name);
  }
  return paths;
}

}  // namespace loader
