/*
 * Cuts, joins and matches paths purely as text. NameStart and ExtensionStart find the two places
 * where a path is cut, and the functions that take paths apart or join them build on these, so
 * they agree on what separates.
 */
#include "base/path.h"

#include "base/ascii.h"

namespace base {
namespace {

constexpr size_t kAbsent = std::string_view::npos;

size_t NameStart(std::string_view path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == kAbsent ? 0 : separator + 1;
}

// A period before the name belongs to a folder: in "C:\a.d\b" it is at 4 and the name starts at 7,
// so the result is the length, 8.
size_t ExtensionStart(std::string_view path) {
  const size_t period = path.rfind('.');
  return period == kAbsent || period < NameStart(path) ? path.size() : period;
}

}  // namespace

std::string FolderOf(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string FileNameOf(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string StemOf(std::string_view path) {
  return FileNameOf(path.substr(0, ExtensionStart(path)));
}

std::string ExtensionOf(std::string_view path) {
  return std::string(path.substr(ExtensionStart(path)));
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  return std::string(path.substr(0, ExtensionStart(path))).append(extension);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // "C:" gets no separator either, as one would turn the drive's current folder into its root.
  if (NameStart(folder) != folder.size()) path += '\\';
  path.append(name);
  return path;
}

bool IsAbsolutePath(std::string_view path) {
  return path.starts_with('\\') || path.starts_with('/') ||
         (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':');
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // On a mismatch only the latest "*" needs to swallow more, which keeps the time polynomial.
  size_t at = 0;
  size_t next = 0;
  size_t after_star = kAbsent;
  size_t swallowed_to = 0;
  while (at < name.size()) {
    const char wanted = next < pattern.size() ? pattern[next] : '\0';
    if (wanted == '*') {
      after_star = ++next;
      swallowed_to = at;
    } else if (next < pattern.size() && (wanted == '?' || ToUpper(wanted) == ToUpper(name[at]))) {
      ++at;
      ++next;
    } else if (after_star != kAbsent) {
      // For "aab" against "*ab", the "b" fails at 1, so the star swallows one "a" and "ab" is
      // tried again from 1, where it fits.
      at = ++swallowed_to;
      next = after_star;
    } else {
      return false;
    }
  }
  // Only stars may be left over, so "*.*" does not match "readme".
  return pattern.find_first_not_of('*', next) == kAbsent;
}

}  // namespace base
