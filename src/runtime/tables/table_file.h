#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "runtime/tables/structure.h"

namespace runtime {

// One of a table's three files: its records, its memos or its index.
class TableFile {
 public:
  // For reading alone when writing is not allowed.
  static TableFile Open(const std::string& path, TableAccess access);
  // Empty and for exclusive use.
  static TableFile Create(const std::string& path, base::OpenMode mode = base::OpenMode::kCreate);

  const std::string& path() const { return path_; }
  base::File& system_file() const { return *file_; }
  std::uint64_t Size() const { return file_->Size(); }

  // A file that ends before the last of these bytes is a damaged one.
  std::string Read(std::uint64_t offset, std::size_t count) const;
  void Write(std::uint64_t offset, std::string_view bytes);

  void Close() { file_.reset(); }

  [[noreturn]] void ThrowDamaged() const;
  // Other programs keep offsets into record and index files in 31 bits.
  void RequireWithinLimit(std::uint64_t size) const;

 private:
  friend class FileChange;

  struct Undo {
    std::optional<std::uint64_t> size;  // Known from the first write on.
    std::vector<std::pair<std::uint64_t, std::string>> overwritten;
  };

  TableFile(std::string path, std::unique_ptr<base::File> file)
      : path_(std::move(path)), file_(std::move(file)) {}
  void TakeBack(const Undo& undo) noexcept;

  std::string path_;
  std::unique_ptr<base::File> file_;
  std::optional<Undo> undo_;
};

// Makes the writes to some files one change: unless it is kept, its end takes them all back. So a
// full disk, or damage that shows only half way, does not leave the files out of step.
class FileChange {
 public:
  explicit FileChange(std::vector<TableFile*> files);
  ~FileChange();
  FileChange(const FileChange&) = delete;
  FileChange& operator=(const FileChange&) = delete;

  void Keep() { kept_ = true; }

 private:
  std::vector<TableFile*> files_;
  bool kept_ = false;
};

}  // namespace runtime
