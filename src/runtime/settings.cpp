/*
 * Checks assertions and finds files by the caller's settings, which are passed in and not changed.
 */
#include "runtime/settings.h"

#include "base/file_system.h"
#include "base/path.h"
#include "runtime/error.h"

namespace runtime {

void Assert(const Settings& settings, bool holds, std::string_view message) {
  if (settings.assertions && !holds) throw Error(ErrorCode::kAssertionFailed, std::string(message));
}

std::optional<std::string> LocateFile(const Settings& settings, const std::string& name) {
  if (base::FileExists(name)) return name;
  // An absolute path names one place only, so the search folders, tried in their order, apply just
  // to relative names.
  if (base::IsAbsolutePath(name)) return std::nullopt;
  for (const std::string& folder : settings.search_path) {
    std::string path = base::JoinPath(folder, name);
    if (base::FileExists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace runtime
