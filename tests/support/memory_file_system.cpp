#include "support/memory_file_system.h"

#include <algorithm>
#include <utility>

namespace support {
namespace {

using Reason = base::FileError::Reason;

class MemoryFile final : public base::File {
 public:
  MemoryFile(std::shared_ptr<std::string> bytes, const bool& reads_fail)
      : bytes_(std::move(bytes)), reads_fail_(reads_fail) {}

  size_t ReadAt(uint64_t offset, std::span<char> buffer) override {
    if (reads_fail_) throw base::FileError(Reason::kOther, "Cannot read", "a file in memory");
    return offset < Size() ? bytes_->copy(buffer.data(), buffer.size(), offset) : 0;
  }
  void WriteAt(uint64_t offset, std::string_view bytes) override {
    Resize(std::max(Size(), offset + bytes.size()));
    bytes_->replace(offset, bytes.size(), bytes);
  }
  uint64_t Size() override { return bytes_->size(); }
  void Resize(uint64_t size) override { bytes_->resize(size); }
  void Flush() override {}
  bool TryLock(uint64_t /*offset*/, uint64_t /*length*/) override { return true; }
  void Unlock(uint64_t /*offset*/, uint64_t /*length*/) override {}

 private:
  std::shared_ptr<std::string> bytes_;
  const bool& reads_fail_;
};

}  // namespace

std::unique_ptr<base::File> MemoryFileSystem::Open(const std::string& path, base::OpenMode mode,
                                                   base::Sharing /*sharing*/) {
  const bool exists = files_.contains(path);
  if (mode == base::OpenMode::kCreateNew && exists) {
    throw base::FileError(Reason::kAlreadyExists, "The file exists", path);
  }
  if (mode == base::OpenMode::kCreate || mode == base::OpenMode::kCreateNew) {
    files_[path] = std::make_shared<std::string>();
  } else if (!exists) {
    throw base::FileError(Reason::kNotFound, "No such file", path);
  }
  return std::make_unique<MemoryFile>(files_[path], reads_fail);
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  files_[to] = files_.at(from);
  files_.erase(from);
}

std::optional<base::FileInfo> MemoryFileSystem::Stat(const std::string& path) {
  const auto file = files_.find(path);
  if (file == files_.end()) return std::nullopt;
  return base::FileInfo{.name = path, .size = file->second->size()};
}

}  // namespace support
