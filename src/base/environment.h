// What the process inherits from the system.
#pragma once

#include <string>

namespace base {

// Empty when the variable is not set.
std::string EnvironmentValue(const std::string& name);

// The system's folder for temporary files.
std::string TemporaryFolder();

// `path` resolved against the current folder. The file need not exist.
std::string FullPath(const std::string& path);

}  // namespace base
