#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tables/index/structural_index.h"
#include "runtime/tables/record_store.h"
#include "runtime/tables/table_file.h"
#include "runtime/tables/table_locks.h"

namespace runtime {

// One opening of a table's files, shared by the work areas of a data environment that have the
// table open. Each call is one step in the eyes of other users, and a change that fails is taken
// back. Failures throw Error or base::FileError.
class Table {
 public:
  // Opens an existing table.
  Table(const std::string& path, TableAccess access);
  // Makes an empty table of a newly created file.
  Table(TableFile file, const Layout& layout);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  ~Table();

  const std::string& path() const { return file_.path(); }
  std::vector<std::string> FilePaths();  // That, then the memo file and index that it has.
  bool IsExclusive() const { return access_ == TableAccess::kExclusive; }
  const Layout& layout() const { return records_->layout(); }
  TableLocks& locks() { return locks_; }

  // The files of a temporary table go when it is closed.
  void MakeTemporary() { temporary_ = true; }
  bool IsTemporary() const { return temporary_; }

  // Counts the writes made through this opening, so that a copy of a row can be known to be stale.
  unsigned generation() const { return generation_; }

  RecordNumber Count();
  Row Read(RecordNumber record);
  Row BlankRow() const { return records_->BlankRow(); }
  Value Get(const Row& row, std::string_view field);

  // Both answer the row as written, or nothing when another user's lock is in the way.
  std::optional<Row> TryChange(RecordNumber record, const RowChange& change);
  std::optional<Row> TryAppend(const RowChange& change);
  void Flush();

  std::vector<TagDefinition> Tags() const;

  // These need exclusive use.
  void CreateTag(TagDefinition tag);
  void Recreate(const Layout& layout);  // Drops all records and tags.

  // For those who hold a latch themselves.
  RecordStore& records() { return *records_; }
  StructuralIndex* index() { return index_.get(); }

 private:
  std::optional<Row> TryWrite(Row row, bool is_new, const RowChange& change);
  std::vector<TableFile*> Files();

  TableAccess access_;
  TableFile file_;
  TableLocks locks_{file_, access_};
  std::unique_ptr<RecordStore> records_;
  std::unique_ptr<StructuralIndex> index_;
  unsigned generation_ = 0;
  bool temporary_ = false;
};

}  // namespace runtime
