#include "support/failing_file_system.h"

#include <utility>

namespace support {
namespace {

using base::SystemFileSystem;

[[noreturn]] void Fail(const std::string& path) {
  throw base::FileError(base::FileError::Reason::kDiskFull, "The disk is full", path);
}

}  // namespace

class FailingFileSystem::FailingFile final : public base::File {
 public:
  FailingFile(FailingFileSystem& owner, std::string path, std::unique_ptr<File> file)
      : owner_(owner), path_(std::move(path)), file_(std::move(file)) {}

  void WriteAt(uint64_t offset, std::string_view bytes) override {
    if (!owner_.dead()) file_->WriteAt(offset, bytes.substr(0, bytes.size() / 2));
    owner_.CountChange(path_);
    file_->WriteAt(offset, bytes);
  }
  void Resize(uint64_t size) override {
    owner_.CountChange(path_);
    file_->Resize(size);
  }
  void Flush() override { owner_.CountChange(path_); }

  size_t ReadAt(uint64_t at, std::span<char> buffer) override { return file_->ReadAt(at, buffer); }
  uint64_t Size() override { return file_->Size(); }
  bool TryLock(uint64_t at, uint64_t length) override { return file_->TryLock(at, length); }
  void Unlock(uint64_t at, uint64_t length) override { file_->Unlock(at, length); }

 private:
  FailingFileSystem& owner_;
  std::string path_;
  std::unique_ptr<File> file_;
};

void FailingFileSystem::CountChange(const std::string& path) {
  if (dead() || changes_++ == failing_change_) Fail(path);
}

std::unique_ptr<base::File> FailingFileSystem::Open(const std::string& path, base::OpenMode mode,
                                                    base::Sharing sharing) {
  if (mode == base::OpenMode::kCreate || mode == base::OpenMode::kCreateNew) CountChange(path);
  return std::make_unique<FailingFile>(*this, path, SystemFileSystem().Open(path, mode, sharing));
}

void FailingFileSystem::Rename(const std::string& from, const std::string& to) {
  CountChange(to);
  SystemFileSystem().Rename(from, to);
}

void FailingFileSystem::Remove(const std::string& path) {
  if (dead()) Fail(path);
  SystemFileSystem().Remove(path);
}

void FailingFileSystem::MakeFolder(const std::string& path) {
  if (!base::FolderExists(path)) CountChange(path);
  SystemFileSystem().MakeFolder(path);
}

std::optional<base::FileInfo> FailingFileSystem::Stat(const std::string& path) {
  return SystemFileSystem().Stat(path);
}

std::vector<base::FileInfo> FailingFileSystem::List(const std::string& folder) {
  return SystemFileSystem().List(folder);
}

void ForEachFailingChange(const std::function<void()>& prepare, const std::function<void()>& act,
                          const std::function<void(bool failed)>& check,
                          FailingFileSystem::Failure failure) {
  bool failed = true;
  for (int change = 0; failed; ++change) {
    prepare();
    {
      FailingFileSystem files(change, failure);
      try {
        act();
      } catch (const base::FileError&) {
        if (!files.failed()) throw;
      }
      failed = files.failed();
    }
    if (!failed && change == 0) throw std::logic_error("The action changed nothing on the disk");
    check(failed);
  }
}

}  // namespace support
