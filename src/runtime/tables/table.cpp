/*
 * Ties the records, memos and index of one table together, so that a write changes all of them or
 * none. TryChange and TryAppend take the latch and pass a row to TryWrite, which checks locks,
 * applies the change, stores the row and updates the index. A FileChange covers these steps and
 * restores the files if one of them throws. Since it ends inside TryWrite, that happens while the
 * caller still holds the latch.
 */
#include "runtime/tables/table.h"

#include <utility>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "runtime/tables/table_errors.h"
#include "runtime/tables/table_files.h"

namespace runtime {

using Latch = TableLocks::Latch;

Table::Table(const std::string& path, TableAccess access)
    : access_(access), file_(TableFile::Open(path, access)) {
  const Latch latch(locks_);
  records_ = std::make_unique<RecordStore>(file_, access);
  if (layout().has_index) {
    index_ =
        std::make_unique<StructuralIndex>(TableFile::Open(IndexPathOf(path), access), *records_);
  }
}

Table::Table(TableFile file, const Layout& layout)
    : access_(TableAccess::kExclusive), file_(std::move(file)) {
  Recreate(layout);
}

Table::~Table() {
  if (!temporary_) return;
  // The paths come from the parts that are closed next, so they must be collected first.
  const std::vector<std::string> paths = FilePaths();
  index_.reset();
  records_.reset();
  file_.Close();
  for (const std::string& path : paths) base::TryRemove(path);
}

std::vector<std::string> Table::FilePaths() {
  std::vector<std::string> paths;
  for (const TableFile* file : Files()) paths.push_back(file->path());
  return paths;
}

RecordNumber Table::Count() {
  const Latch latch(locks_);
  return records_->Count();
}

Row Table::Read(RecordNumber record) {
  const Latch latch(locks_);
  return records_->Read(record);
}

Value Table::Get(const Row& row, std::string_view field) {
  const std::size_t number = records_->FieldNamed(field);
  std::optional<Latch> latch;
  // Other fields are decoded from the row in memory; only a memo has to be read from a file.
  if (layout().fields[number].IsMemo()) latch.emplace(locks_);
  return records_->Get(row, number);
}

std::optional<Row> Table::TryChange(RecordNumber record, const RowChange& change) {
  const Latch latch(locks_);
  // The row is read afresh under the latch, so the change applies to what is stored now and not to
  // a caller's older copy.
  return TryWrite(records_->Read(record), false, change);
}

std::optional<Row> Table::TryAppend(const RowChange& change) {
  const Latch latch(locks_);
  // The latch also covers the count, so the new number is still free when the record is written.
  return TryWrite({records_->Count() + 1, BlankRow().bytes}, true, change);
}

void Table::Flush() {
  for (TableFile* file : Files()) file->system_file().Flush();
}

std::vector<TagDefinition> Table::Tags() const {
  std::vector<TagDefinition> tags;
  if (index_) {
    for (const StoredTag& tag : index_->tags()) tags.push_back(tag.definition);
  }
  return tags;
}

void Table::CreateTag(TagDefinition tag) {
  if (!IsExclusive()) throw ExclusiveUseNeeded(path());
  tag.name = base::ToUpper(tag.name);
  if (index_) {
    index_->CreateTag(tag);
    return;
  }
  TableFile file = TableFile::Create(IndexPathOf(path()));
  base::ScopeExit remove_file([&] {
    file.Close();
    base::TryRemove(IndexPathOf(path()));
  });
  WriteEmptyIndex(file);
  auto index = std::make_unique<StructuralIndex>(std::move(file), *records_);
  index->CreateTag(tag);
  // The table takes over the index only once its first tag is complete; a failure before that
  // leaves index_ null.
  index_ = std::move(index);
  remove_file.Dismiss();
}

void Table::Recreate(const Layout& layout) {
  if (!IsExclusive()) throw ExclusiveUseNeeded(path());
  // The index refers to the old record store, so it must go before that is replaced.
  index_.reset();
  records_ = std::make_unique<RecordStore>(file_, layout);
  ++generation_;
}

std::optional<Row> Table::TryWrite(Row row, bool is_new, const RowChange& change) {
  if (!locks_.IsFreeOrOurs(row.number)) return std::nullopt;
  // The old keys must be worked out before any value is set, because a memo's text may be
  // overwritten in place. A new row has no entries yet.
  const StructuralIndex::Entries before =
      index_ && !is_new ? index_->EntriesOf(row) : StructuralIndex::Entries();

  FileChange files(Files());
  // Blanking keeps the deleted mark, which only the next step may change.
  if (change.blank) row.bytes = row.bytes.front() + BlankRow().bytes.substr(1);
  if (change.deleted) row.bytes.front() = *change.deleted ? Row::kDeletedMark : ' ';
  for (const auto& [field, value] : change.values) {
    records_->Set(row, records_->FieldNamed(field), value);
  }
  if (is_new) {
    records_->Append(row);
  } else {
    records_->Overwrite(row);
  }
  if (index_) index_->Update(before, index_->EntriesOf(row));
  files.Keep();
  // Reached only when the write succeeded, so after a failed one the copies of rows still count as
  // current.
  ++generation_;
  return row;
}

std::vector<TableFile*> Table::Files() {
  std::vector<TableFile*> files = records_->Files();
  if (index_) files.push_back(&index_->file());
  return files;
}

}  // namespace runtime
