/*
 * Answers from the C and C++ libraries, turning backslashes into slashes before a path is
 * resolved.
 */
#include "base/environment.h"

#include <cstdlib>
#include <filesystem>

#include "base/ascii.h"

namespace base {

std::string EnvironmentValue(const std::string& name) {
  const char* const value = std::getenv(name.c_str());
  return value ? value : "";
}

std::string TemporaryFolder() { return std::filesystem::temp_directory_path(); }

std::string FullPath(const std::string& path) {
  // An absolute path replaces the current folder here. In /home, "a\..\b" gives "/home/b".
  return (std::filesystem::current_path() / ReplaceAll(path, "\\", "/")).lexically_normal();
}

}  // namespace base
