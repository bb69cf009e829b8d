// The narrow interface through which all code reaches the disk. The linker picks the system's
// implementation (win/ or posix/); tests put one in front of it that fails on demand.
//
// Paths are 8-bit texts in the ANSI code page, and "\" separates on every platform.
// Every failure throws FileError.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// what() is a sentence for the user that names the file.
class FileError : public std::runtime_error {
 public:
  enum class Reason { kNotFound, kAlreadyExists, kAccessDenied, kInUse, kDiskFull, kOther };

  FileError(Reason reason, std::string_view description, std::string_view path);
  Reason reason() const { return reason_; }

 private:
  Reason reason_;
};

// An open file, closed by its destructor. It has no position and no buffer of its own.
class File {
 public:
  virtual ~File() = default;

  // Returns the number of bytes read, which is less than asked for only at the end of the file.
  virtual size_t ReadAt(uint64_t offset, std::span<char> buffer) = 0;
  virtual void WriteAt(uint64_t offset, std::string_view bytes) = 0;
  virtual uint64_t Size() = 0;
  virtual void Resize(uint64_t size) = 0;

  // Returns once all that was written is on the disk.
  virtual void Flush() = 0;

  // Locks a range against every other open File, in this process or another; false when one of
  // them holds part of it. The range may lie beyond the end. Do not lock a range twice, and unlock
  // exactly what was locked. On Windows others can neither read nor write a locked range.
  virtual bool TryLock(uint64_t offset, uint64_t length) = 0;
  virtual void Unlock(uint64_t offset, uint64_t length) = 0;

  // Up to `count` bytes.
  std::string Read(uint64_t offset, size_t count);
};

enum class OpenMode {
  kRead,
  kReadWrite,  // The file must exist.
  kCreate,     // Read and write; an existing file is emptied.
  kCreateNew,  // Read and write; fails with kAlreadyExists.
};

enum class Sharing {
  kShared,     // Others may read, write, rename and delete the file.
  kExclusive,  // Fails with kInUse while anyone has the file open, and keeps all others out.
};

struct FileInfo {
  std::string name;  // Without its folder.
  bool is_folder = false;
  bool read_only = false;
  uint64_t size = 0;
  int64_t modified = 0;  // Seconds since 1970, UTC.
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) {
    return Open(path, mode, Sharing::kShared);
  }
  virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode, Sharing sharing) = 0;

  // Replaces `to` in one step where it exists. On Windows `to` must not be open.
  virtual void Rename(const std::string& from, const std::string& to) = 0;

  // Removes a file or an empty folder.
  virtual void Remove(const std::string& path) = 0;

  // The parent must exist; the folder itself may.
  virtual void MakeFolder(const std::string& path) = 0;

  // Nothing when there is no such file or folder.
  virtual std::optional<FileInfo> Stat(const std::string& path) = 0;

  // The entries of a folder ("" is the current one) without "." and "..", in no certain order.
  virtual std::vector<FileInfo> List(const std::string& folder) = 0;
};

// The file system in force: the system's own unless a ScopedFileSystem is alive.
FileSystem& Files();
FileSystem& SystemFileSystem();

class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& replacement);
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
  ~ScopedFileSystem();

 private:
  FileSystem* previous_;
};

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// For cleaning up, where a failure is nothing to report. True when the file was removed.
bool TryRemove(const std::string& path) noexcept;

// The entries whose names match a wildcard pattern, by name; none when the folder is missing.
std::vector<FileInfo> ListMatching(const std::string& folder, std::string_view pattern);

}  // namespace base
