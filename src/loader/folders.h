// The launcher's folders, and what it looks for in them at its start.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loader {

// Each ends in a separator.
struct Folders {
  std::string gcProgDir;  // Where the running executable is.
  std::string gcDataDir;  // The current folder at the start; key files and updates go here.
  std::string gcModDir;   // Searched first for the package.
};

// The package for the launcher whose file name without its extension is `stem`.
std::optional<std::string> FindPackage(const Folders& folders, const std::string& stem);

// The package that belongs to another launcher in the program folder.
std::optional<std::string> FindPackageOfCopy(const Folders& folders, const std::string& stem);

// The icon that stands in for the launcher's own.
std::optional<std::string> FindIcon(const Folders& folders, const std::string& stem);

// Whether updates are to be offered in message boxes instead of the update form.
bool WantsMessageBoxCheck(const Folders& folders);

// The paths of the files in `folder` that match a wildcard pattern, in directory order.
std::vector<std::string> FilesMatching(const std::string& folder, std::string_view pattern);

}  // namespace loader
