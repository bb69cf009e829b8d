/*
 * Answers questions about files, deletes them, and reads or clears the index flag in a table's
 * header, working on raw bytes. Functions that look inside a file or ask its size go through
 * WithFile, which turns a file error into the caller's fallback. Those that take a mask go through
 * FilesMatching, which turns it into an empty list.
 */
#include "util/data_files.h"

#include <vector>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/path.h"
#include "runtime/tables/layout.h"

namespace util {
namespace {

using base::OpenMode;
using base::Sharing;
using runtime::Layout;

// What `use` makes of the open file, or `fallback` when anything about it fails.
template <typename Result, typename Use>
Result WithFile(const std::string& path, OpenMode mode, Sharing sharing, Result fallback, Use use) {
  try {
    // The file lives until `use` has returned, so `use` must hand back a value and not a reference
    // into the file.
    return use(*base::Files().Open(path, mode, sharing));
  } catch (const base::FileError&) {
    return fallback;
  }
}

std::vector<base::FileInfo> FilesMatching(const std::string& mask) {
  try {
    std::vector<base::FileInfo> files;
    // Wildcards count in the last part of the path and not in its folder.
    if (base::FileNameOf(mask).find_first_of("*?") != std::string::npos) {
      files = base::ListMatching(base::FolderOf(mask), base::FileNameOf(mask));
    } else if (const std::optional<base::FileInfo> file = base::Files().Stat(mask)) {
      files = {*file};
    }
    // Both ways of searching can yield folders, which must not count as existing files.
    std::erase_if(files, [](const base::FileInfo& file) { return file.is_folder; });
    return files;
  } catch (const base::FileError&) {
    return {};
  }
}

// 0 for a file too short to have them.
int FlagsOf(base::File& table) { return table.Read(Layout::kFlagsAt, 1)[0]; }

}  // namespace

bool Exist(const std::string& skeleton) { return !FilesMatching(skeleton).empty(); }

std::int64_t FileSize(const std::string& path) {
  return WithFile<std::int64_t>(path, OpenMode::kRead, Sharing::kShared, -1, [](base::File& file) {
    return static_cast<std::int64_t>(file.Size());
  });
}

std::int64_t GetFileSize(const std::string& mask) {
  std::uint64_t total = 0;
  for (const base::FileInfo& file : FilesMatching(mask)) total += file.size;
  return static_cast<std::int64_t>(total);
}

bool SafeDel(const std::string& path) { return base::FileExists(path) && base::TryRemove(path); }

bool IsDBF(const std::string& path) {
  return WithFile(path, OpenMode::kRead, Sharing::kShared, false, [](base::File& file) {
    const std::string version = file.Read(0, 1);
    // The test for emptiness comes first because an empty text is contained in any text, which
    // would make an empty file pass as a table.
    return !version.empty() && base::Contains("\x02\x03\x30\x43\x63\x83\x8B\xCB\xF5\xFB", version);
  });
}

int HasCDX(const std::string& path) {
  return WithFile(path, OpenMode::kReadWrite, Sharing::kShared, -1,
                  [](base::File& file) { return FlagsOf(file) & Layout::kHasIndexFlag; });
}

int RemCDX(const std::string& path) {
  return WithFile(path, OpenMode::kReadWrite, Sharing::kExclusive, -1, [](base::File& file) {
    const int flags = FlagsOf(file);
    const auto cleared = static_cast<char>(flags & ~Layout::kHasIndexFlag);
    // Both sides were widened from a char, so they compare rightly even when the top bit is set.
    // Nothing is written when the flag was clear already.
    if (cleared != flags) file.WriteAt(Layout::kFlagsAt, {&cleared, 1});
    return 0;
  });
}

}  // namespace util
