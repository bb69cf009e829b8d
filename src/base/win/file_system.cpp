/*
 * Implements the file system on Win32 calls. Native widens the 8-bit paths for all calls but those
 * that list a folder, and Check turns the last error into a FileError that names the path as the
 * caller wrote it. An open file is a synchronous handle whose reads and writes carry their offset
 * in an OVERLAPPED, so they do not depend on the handle's file pointer.
 */
#include "base/file_system.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "base/path.h"
#include "base/scope_guard.h"
#include "base/win/system_text.h"

namespace base {
namespace {

// The calls take their lengths as DWORDs, so larger transfers are split: 2.5 GiB go as 1, 1 and
// 0.5.
constexpr size_t kLargestTransfer = size_t{1} << 30;

FileError::Reason ReasonOf(DWORD code) {
  using enum FileError::Reason;
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return kNotFound;
  if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) return kAlreadyExists;
  if (code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT) return kAccessDenied;
  if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) return kInUse;
  return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL ? kDiskFull : kOther;
}

void Check(bool succeeded, std::string_view path) {
  if (succeeded) return;
  // Read before anything else, since a later call could overwrite it.
  const DWORD code = GetLastError();
  throw FileError(ReasonOf(code), SystemErrorText(code), path);
}

// The ANSI functions stop at MAX_PATH; the wide ones with the "\\?\" prefix do not.
std::wstring Native(const std::string& path) {
  std::wstring wide(path.size(), L'\0');
  const int size = static_cast<int>(path.size());
  wide.resize(MultiByteToWideChar(CP_ACP, 0, path.data(), size, wide.data(), size));
  // Given no buffer, this returns the size needed, terminator included. For an empty path it
  // returns 0, and the path goes back as it is.
  const DWORD full_size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (full_size <= MAX_PATH || wide.starts_with(LR"(\\?\)")) return wide;
  std::wstring full(full_size, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), full_size, full.data(), nullptr));
  // The prefix turns off Windows' own tidying of paths, so only a full path may follow it. "C:\a"
  // becomes "\\?\C:\a", and "\\server\share" becomes "\\?\UNC\server\share".
  return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

DWORD Low(uint64_t value) { return static_cast<DWORD>(value); }
DWORD High(uint64_t value) { return static_cast<DWORD>(value >> 32); }
uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }

OVERLAPPED At(uint64_t offset) {
  OVERLAPPED position = {};
  position.Offset = Low(offset);
  position.OffsetHigh = High(offset);
  return position;
}

// Serves both Stat and List, whose structures name these fields alike. Times count ticks of 100
// nanoseconds from 1601: 116444736000000000 ticks are 11644473600 seconds and give 0. The cast to
// a signed type comes before the subtraction, so that an earlier time gives a negative number
// instead of wrapping.
template <typename Data>
FileInfo InfoOf(const std::string& name, const Data& data) {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  const auto ticks = Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
  return {.name = name,
          .is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          .read_only = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0,
          .size = Join(data.nFileSizeHigh, data.nFileSizeLow),
          .modified = static_cast<int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970};
}

class WindowsFile final : public File {
 public:
  WindowsFile(std::string path, HANDLE handle) : path_(std::move(path)), handle_(handle) {}
  ~WindowsFile() override { CloseHandle(handle_); }

  size_t ReadAt(uint64_t offset, std::span<char> buffer) override {
    size_t total = 0;
    while (total < buffer.size()) {
      OVERLAPPED position = At(offset + total);
      const DWORD wanted = Low(std::min(buffer.size() - total, kLargestTransfer));
      DWORD count = 0;
      const bool read = ReadFile(handle_, &buffer[total], wanted, &count, &position);
      // Reading at or past the end fails with ERROR_HANDLE_EOF, which is no error here: count
      // stays 0, and the loop ends with what it has.
      Check(read || GetLastError() == ERROR_HANDLE_EOF, path_);
      total += count;
      if (count < wanted) break;
    }
    return total;
  }

  void WriteAt(uint64_t offset, std::string_view bytes) override {
    while (!bytes.empty()) {
      OVERLAPPED position = At(offset);
      const DWORD wanted = Low(std::min(bytes.size(), kLargestTransfer));
      DWORD count = 0;
      Check(WriteFile(handle_, bytes.data(), wanted, &count, &position), path_);
      bytes.remove_prefix(count);
      offset += count;
    }
  }

  uint64_t Size() override {
    LARGE_INTEGER size = {};
    Check(GetFileSizeEx(handle_, &size), path_);
    return size.QuadPart;
  }

  void Resize(uint64_t size) override {
    const LARGE_INTEGER end = {.QuadPart = static_cast<LONGLONG>(size)};
    // SetEndOfFile cuts or extends the file at the file pointer, so that is moved first.
    Check(SetFilePointerEx(handle_, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle_), path_);
  }

  void Flush() override { Check(FlushFileBuffers(handle_), path_); }

  bool TryLock(uint64_t offset, uint64_t length) override {
    // LockFile asks for an exclusive lock and fails at once instead of waiting.
    return LockFile(handle_, Low(offset), High(offset), Low(length), High(length));
  }

  void Unlock(uint64_t offset, uint64_t length) override {
    UnlockFile(handle_, Low(offset), High(offset), Low(length), High(length));
  }

 private:
  std::string path_;
  HANDLE handle_;
};

class WindowsFileSystem final : public FileSystem {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode, Sharing sharing) override {
    const DWORD access = GENERIC_READ | (mode == OpenMode::kRead ? 0 : GENERIC_WRITE);
    // Sharing nothing makes this open fail while another handle exists, and later ones fail until
    // this handle is closed; the error is a sharing violation, and so kInUse.
    const DWORD share =
        sharing == Sharing::kShared ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0;
    DWORD disposition = OPEN_EXISTING;
    if (mode == OpenMode::kCreate) disposition = CREATE_ALWAYS;
    if (mode == OpenMode::kCreateNew) disposition = CREATE_NEW;
    // Kept in a variable, because freeing a temporary string would come between CreateFileW and
    // the reading of its error.
    const std::wstring native = Native(path);
    HANDLE handle = CreateFileW(native.c_str(), access, share, nullptr, disposition, 0, nullptr);
    Check(handle != INVALID_HANDLE_VALUE, path);
    return std::make_unique<WindowsFile>(path, handle);
  }

  void Rename(const std::string& from, const std::string& to) override {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of becoming a copy,
    // which would not be one step.
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    Check(MoveFileExW(Native(from).c_str(), Native(to).c_str(), kFlags), to);
  }

  void Remove(const std::string& path) override {
    const std::wstring native = Native(path);
    // Windows removes folders and files by different calls, so the kind must be known first.
    Check(FolderExists(path) ? RemoveDirectoryW(native.c_str()) : DeleteFileW(native.c_str()),
          path);
  }

  void MakeFolder(const std::string& path) override {
    Check(FolderExists(path) || CreateDirectoryW(Native(path).c_str(), nullptr), path);
  }

  std::optional<FileInfo> Stat(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // This opens no handle for the caller, so it also works on a file that is held exclusively.
    if (!GetFileAttributesExW(Native(path).c_str(), GetFileExInfoStandard, &data)) return {};
    return InfoOf(FileNameOf(path), data);
  }

  std::vector<FileInfo> List(const std::string& folder) override {
    WIN32_FIND_DATAA data = {};
    HANDLE search = FindFirstFileA(JoinPath(folder, "*").c_str(), &data);
    // An empty root has not even "." in it.
    if (search == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) return {};
    Check(search != INVALID_HANDLE_VALUE, folder);
    const ScopeExit close_search([&] { FindClose(search); });
    std::vector<FileInfo> entries;
    // FindFirstFileA has already delivered the first entry, so the next is fetched at the end of
    // the loop.
    do {
      const std::string name = data.cFileName;
      if (name != "." && name != "..") entries.push_back(InfoOf(name, data));
    } while (FindNextFileA(search, &data));
    return entries;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  // Never destroyed, so that the destructors of other statics may still remove their files.
  static auto* const file_system = new WindowsFileSystem;
  return *file_system;
}

}  // namespace base
