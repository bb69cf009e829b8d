// The file system under the native tests, fuzzers and benchmarks.
#include "base/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "base/ascii.h"
#include "base/path.h"
#include "base/scope_guard.h"

namespace base {
namespace {

// ENOTDIR means that a folder in the path is really a file, so nothing can exist below it.
FileError::Reason ReasonOf(int code) {
  using enum FileError::Reason;
  if (code == ENOENT || code == ENOTDIR) return kNotFound;
  if (code == EEXIST) return kAlreadyExists;
  if (code == EACCES || code == EPERM || code == EROFS || code == EISDIR) return kAccessDenied;
  if (code == EWOULDBLOCK) return kInUse;
  return code == ENOSPC ? kDiskFull : kOther;
}

[[noreturn]] void Fail(int code, std::string_view path) {
  throw FileError(ReasonOf(code), std::strerror(code), path);
}

// Passes on the result of a system call, or throws when it is negative, which is how these calls
// report failure. errno is read at once, before another call can change it.
template <typename Result>
Result Check(Result result, std::string_view path) {
  if (result < 0) Fail(errno, path);
  return result;
}

std::string Native(const std::string& path) { return ReplaceAll(path, "\\", "/"); }

// Owns one descriptor from constructor to destructor. Claim must come between construction and
// use, as it is what applies the sharing.
class PosixFile final : public File {
 public:
  // path_ is declared before descriptor_, so it is already set when open needs it. When open fails
  // the constructor throws and the destructor does not run, so no invalid descriptor is closed.
  PosixFile(std::string path, int flags)
      : path_(std::move(path)),
        descriptor_(Check(open(Native(path_).c_str(), flags | O_CLOEXEC, 0666), path_)) {}
  ~PosixFile() override { close(descriptor_); }

  void Claim(Sharing sharing) {
    // POSIX lets a folder be opened for reading, so it is refused here.
    if (S_ISDIR(Status().st_mode)) Fail(EISDIR, path_);
    // Each file opened through this file system takes a lock on the whole file, so an exclusive
    // claim fails while another open file holds either kind. LOCK_NB makes that an immediate
    // EWOULDBLOCK, and so kInUse, instead of a wait. Closing the descriptor gives the lock up.
    Check(flock(descriptor_, LOCK_NB | (sharing == Sharing::kShared ? LOCK_SH : LOCK_EX)), path_);
  }

  size_t ReadAt(uint64_t offset, std::span<char> buffer) override {
    return Check(pread(descriptor_, buffer.data(), buffer.size(), Offset(offset)), path_);
  }

  void WriteAt(uint64_t offset, std::string_view bytes) override {
    // pwrite may write less than asked, so the rest follows at the advanced offset.
    while (!bytes.empty()) {
      const size_t count =
          Check(pwrite(descriptor_, bytes.data(), bytes.size(), Offset(offset)), path_);
      bytes.remove_prefix(count);
      offset += count;
    }
  }

  uint64_t Size() override { return Status().st_size; }
  void Resize(uint64_t size) override { Check(ftruncate(descriptor_, Offset(size)), path_); }
  void Flush() override { Check(fdatasync(descriptor_), path_); }
  bool TryLock(uint64_t offset, uint64_t length) override { return Lock(F_WRLCK, offset, length); }
  void Unlock(uint64_t offset, uint64_t length) override { Lock(F_UNLCK, offset, length); }

 private:
  static off_t Offset(uint64_t offset) { return static_cast<off_t>(offset); }

  struct stat Status() const {
    struct stat status = {};
    Check(fstat(descriptor_, &status), path_);
    return status;
  }

  // Locks of the open file, not of the process, are the ones that behave as Windows' do.
  bool Lock(short type, uint64_t offset, uint64_t length) const {
    // The fields not named here are zero, which this kind of lock requires of l_pid. A conflict
    // fails at once rather than waits.
    struct flock range = {
        .l_type = type, .l_whence = SEEK_SET, .l_start = Offset(offset), .l_len = Offset(length)};
    return fcntl(descriptor_, F_OFD_SETLK, &range) == 0;
  }

  std::string path_;
  int descriptor_;
};

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode, Sharing sharing) override {
    int flags = mode == OpenMode::kRead ? O_RDONLY : O_RDWR;
    if (mode == OpenMode::kCreate) flags |= O_CREAT;
    if (mode == OpenMode::kCreateNew) flags |= O_CREAT | O_EXCL;
    auto file = std::make_unique<PosixFile>(path, flags);
    file->Claim(sharing);
    // Emptied only after the claim. O_TRUNC among the flags would wipe a file that someone holds
    // exclusively before the claim could fail.
    if (mode == OpenMode::kCreate) file->Resize(0);
    return file;
  }

  void Rename(const std::string& from, const std::string& to) override {
    Check(std::rename(Native(from).c_str(), Native(to).c_str()), to);
  }

  void Remove(const std::string& path) override { Check(std::remove(Native(path).c_str()), path); }

  void MakeFolder(const std::string& path) override {
    // A file of that name still makes mkdir fail, with kAlreadyExists.
    if (!FolderExists(path)) Check(mkdir(Native(path).c_str(), 0777), path);
  }

  std::optional<FileInfo> Stat(const std::string& path) override {
    struct stat status = {};
    if (stat(Native(path).c_str(), &status) != 0) return std::nullopt;
    return FileInfo{.name = FileNameOf(path),
                    .is_folder = S_ISDIR(status.st_mode),
                    .read_only = (status.st_mode & S_IWUSR) == 0,
                    .size = static_cast<uint64_t>(status.st_size),
                    .modified = status.st_mtime};
  }

  std::vector<FileInfo> List(const std::string& folder) override {
    // The "." lets an empty folder name mean the current folder; "a" becomes "a/.".
    DIR* const stream = opendir(Native(JoinPath(folder, ".")).c_str());
    if (!stream) Fail(errno, folder);
    const ScopeExit close_stream([&] { closedir(stream); });
    std::vector<FileInfo> entries;
    while (const dirent* entry = readdir(stream)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      // An entry that vanished since readdir, or a link that leads nowhere, gives no information
      // and is left out.
      if (auto info = Stat(JoinPath(folder, name))) entries.push_back(std::move(*info));
    }
    return entries;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  // Never destroyed, so that the destructors of other statics may still remove their files.
  static auto* const file_system = new PosixFileSystem;
  return *file_system;
}

}  // namespace base
