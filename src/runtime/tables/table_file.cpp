/*
 * Reads and writes a table's files at given offsets and can take a group of writes back. While a
 * FileChange exists, Write first saves the bytes it is about to replace. Unless the change was
 * kept, its destructor puts them back and restores the old size.
 */
#include "runtime/tables/table_file.h"

#include <algorithm>

#include "runtime/tables/table_errors.h"

namespace runtime {

TableFile TableFile::Open(const std::string& path, TableAccess access) {
  const auto sharing =
      access == TableAccess::kShared ? base::Sharing::kShared : base::Sharing::kExclusive;
  try {
    return {path, base::Files().Open(path, base::OpenMode::kReadWrite, sharing)};
  } catch (const base::FileError& error) {
    // Only a denied access is tried again, for reading alone; other failures go to the caller.
    if (error.reason() != base::FileError::Reason::kAccessDenied) throw;
    return {path, base::Files().Open(path, base::OpenMode::kRead, sharing)};
  }
}

TableFile TableFile::Create(const std::string& path, base::OpenMode mode) {
  return {path, base::Files().Open(path, mode, base::Sharing::kExclusive)};
}

std::string TableFile::Read(std::uint64_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  if (file_->ReadAt(offset, bytes) != count) ThrowDamaged();
  return bytes;
}

void TableFile::Write(std::uint64_t offset, std::string_view bytes) {
  if (undo_) {
    if (!undo_->size) undo_->size = Size();
    // Only bytes that existed before the change are saved. In a file of 100 bytes, a write of 20
    // at offset 90 saves 10, and the rest goes when the size is restored.
    if (offset < *undo_->size) {
      const auto count = std::min<std::uint64_t>(bytes.size(), *undo_->size - offset);
      undo_->overwritten.emplace_back(offset, Read(offset, static_cast<std::size_t>(count)));
    }
  }
  file_->WriteAt(offset, bytes);
}

void TableFile::ThrowDamaged() const {
  throw Error(ErrorCode::kCorruptFile, "File " + path_ + " is damaged or of an unknown format.");
}

void TableFile::RequireWithinLimit(std::uint64_t size) const {
  constexpr std::uint64_t kLimit = 0x7FFFFFFF;
  if (size > kLimit) throw FileTooLarge(path_);
}

void TableFile::TakeBack(const Undo& undo) noexcept {
  try {
    // The latest write is undone first, so where writes overlap, the oldest bytes are put back
    // last and remain.
    for (auto write = undo.overwritten.rbegin(); write != undo.overwritten.rend(); ++write) {
      file_->WriteAt(write->first, write->second);
    }
    if (undo.size) file_->Resize(*undo.size);
  } catch (const std::exception&) {
    // The failure that led here is on its way to the caller, and is the one worth reporting.
    return;
  }
}

FileChange::FileChange(std::vector<TableFile*> files) : files_(std::move(files)) {
  // This replaces any undo data the file already has, so changes to the same file must not be
  // nested.
  for (TableFile* file : files_) file->undo_ = TableFile::Undo{};
}

FileChange::~FileChange() {
  for (TableFile* file : files_) {
    if (!kept_ && file->undo_) file->TakeBack(*file->undo_);
    file->undo_.reset();
  }
}

}  // namespace runtime
