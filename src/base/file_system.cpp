/*
 * Holds what does not depend on the platform: the error type, a read that bounds its memory, and
 * helpers that test, remove and list paths. The helpers go through Files(), which hands out the
 * replacement in force or else the system's own. That choice is one global pointer, which
 * ScopedFileSystem sets and puts back, so such objects must be destroyed in the reverse order of
 * their creation.
 */
#include "base/file_system.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/path.h"

namespace base {
namespace {

FileSystem* replacement_in_force = nullptr;

}  // namespace

FileError::FileError(Reason reason, std::string_view description, std::string_view path)
    : std::runtime_error(std::string(description).append(": \"").append(path).append("\"")),
      reason_(reason) {}

std::string File::Read(uint64_t offset, size_t count) {
  // A count taken from a forged file must not decide how much memory is asked for.
  constexpr size_t kHarmlessCount = size_t{1} << 16;
  // With 100000 bytes in the file, offset 90000 and a huge count, 10000 bytes are allocated; an
  // offset past the end gives none.
  if (count > kHarmlessCount) {
    const uint64_t size = Size();
    count = static_cast<size_t>(std::min<uint64_t>(count, size - std::min(size, offset)));
  }
  std::string bytes(count, '\0');
  bytes.resize(ReadAt(offset, bytes));
  return bytes;
}

FileSystem& Files() { return replacement_in_force ? *replacement_in_force : SystemFileSystem(); }

ScopedFileSystem::ScopedFileSystem(FileSystem& replacement)
    : previous_(std::exchange(replacement_in_force, &replacement)) {}

ScopedFileSystem::~ScopedFileSystem() { replacement_in_force = previous_; }

bool FileExists(const std::string& path) {
  const auto info = Files().Stat(path);
  return info && !info->is_folder;
}

bool FolderExists(const std::string& path) {
  const auto info = Files().Stat(path);
  return info && info->is_folder;
}

bool TryRemove(const std::string& path) noexcept {
  try {
    Files().Remove(path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<FileInfo> ListMatching(const std::string& folder, std::string_view pattern) {
  // An empty name means the current folder, which Stat would not find under that name.
  if (!folder.empty() && !FolderExists(folder)) return {};
  std::vector<FileInfo> entries = Files().List(folder);
  std::erase_if(entries, [&](const FileInfo& e) { return !MatchesWildcard(e.name, pattern); });
  std::ranges::sort(entries, LessIgnoreCase(), &FileInfo::name);
  return entries;
}

}  // namespace base
