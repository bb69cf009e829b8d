// The running program, and the version resources of program files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "win32/windows_api.h"

namespace win32 {

// The .exe or .dll that this code is linked into, for loading its resources.
HINSTANCE ThisModule();

// The full path of a module; by default, of the process's program.
std::string ModulePath(HMODULE module = nullptr);

// The program's folder, ending in "\".
std::string ProgramFolder();

// The command line without the program's name, split by Windows' rules.
std::vector<std::string> ProgramArguments();

// A value from an INI file, or `fallback` when the file or the value is missing.
std::string IniValue(const std::string& path, const std::string& section, const std::string& name,
                     const std::string& fallback = {});

class VersionResource {
 public:
  // Nothing when the file is missing or has no version resource.
  static std::optional<VersionResource> Of(const std::string& path);

  // Major, minor, release, build.
  std::array<int, 4> FileVersion() const;

  // A text such as "ProductName", in the resource's first language; empty when it is absent.
  std::string Text(const std::string& name) const;

 private:
  const void* Find(const std::string& block, size_t least_size) const;

  std::vector<char> data_;
};

}  // namespace win32
