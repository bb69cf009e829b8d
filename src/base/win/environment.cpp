/*
 * Asks Windows through FetchText, which is handed a call that fills a buffer of a given size.
 */
#include "base/environment.h"

#include <windows.h>

#include "base/win/system_text.h"

namespace base {

std::string EnvironmentValue(const std::string& name) {
  return FetchText([&](char* buffer, DWORD size) {
    return GetEnvironmentVariableA(name.c_str(), buffer, size);
  });
}

std::string TemporaryFolder() {
  return FetchText([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
}

std::string FullPath(const std::string& path) {
  const std::string full = FetchText([&](char* buffer, DWORD size) {
    // An empty path stands for the current folder.
    return GetFullPathNameA(path.empty() ? "." : path.c_str(), size, buffer, nullptr);
  });
  // When Windows gives no answer, the path comes back unresolved.
  return full.empty() ? path : full;
}

}  // namespace base
