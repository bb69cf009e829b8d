#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tables/row.h"
#include "runtime/tables/structure.h"
#include "runtime/value.h"

namespace runtime {

class Table;
struct Settings;

// An open table under an alias, with a current record, an order and the locks taken through it.
// Work areas are made and owned by a DataEnvironment; closing one releases its locks.
//
// Moves follow the order and pass over deleted records while the settings hide them. Changes are
// written at once, with every tag kept up. Each failure throws Error or base::FileError and leaves
// the files as they were. Names of fields and tags are case-blind.
class WorkArea {
 public:
  WorkArea(std::shared_ptr<Table> table, std::string_view alias, int number,
           const Settings& settings);
  ~WorkArea();
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

  const std::string& alias() const { return alias_; }  // Upper case.
  int number() const { return number_; }
  const std::shared_ptr<Table>& table() const { return table_; }
  const std::string& path() const;  // The table file's full path.
  bool IsExclusive() const;

  const std::vector<Field>& fields() const;
  const Field* FindField(std::string_view name) const;  // Null when there is none.

  // Position. At the end of the file the record is a blank one, numbered one past the last.
  RecordNumber RecordCount() const;
  RecordNumber RecNo() const;
  bool Bof() const { return bof_; }
  bool Eof() const { return row_.number == 0; }
  bool Found() const { return found_; }  // What the last Seek answered, until the next move.
  void GoTop();
  void GoBottom();
  void GoTo(RecordNumber record);  // Reaches hidden records too; throws when out of range.
  void GoToEof();
  // Stops at the end of the file, or on the first record with Bof(); going further throws.
  void Skip(RecordNumber count = 1);
  // Goes to the first record in the order whose key equals `key` (for texts, under the comparison
  // rule in force), else to the end of the file.
  bool Seek(const Value& key);

  // Orders. Tags are numbered from 1 as they were made; 0 is the order of the records themselves.
  std::vector<TagDefinition> Tags() const;
  int FindTag(std::string_view name) const;  // 0 when there is none.
  int order() const { return order_; }
  void SetOrder(int tag);
  void SetOrder(std::string_view tag);  // The empty name stands for 0.
  // Builds the tag, in place of one of that name, and orders by it. Needs exclusive use.
  void CreateTag(const TagDefinition& tag);

  // The current record. A change waits for another user's lock as the settings say, and does
  // nothing at the end of the file.
  Value Get(std::string_view field) const;
  bool IsDeleted() const;
  void Replace(std::string_view field, const Value& value);
  void Delete();
  void Recall();
  void Blank();
  void Change(const RowChange& change);  // Several of the above in one write.
  // Adds a record, blank but for `values`, and makes it the current one.
  void Append(const FieldValues& values = {});

  // Locks, which hold against other processes and other data environments. They are retried as
  // the settings say, and the current record is read afresh once they are granted.
  bool LockRecord();  // False at the end of the file.
  bool LockFile();
  bool HoldsRecordLock() const;  // Also by way of a file lock or exclusive use.
  bool HoldsFileLock() const;
  bool IsRecordLockedByAnother() const;  // Looks once; takes and releases nothing.
  void UnlockRecord(RecordNumber record);
  void UnlockFile();
  void UnlockAll();

 private:
  const Row& CurrentRow() const;
  void Hold(std::optional<Row> row) const;
  void MoveTo(std::optional<Row> row);
  void Step(bool forward);

  std::shared_ptr<Table> table_;
  std::string alias_;
  int number_;
  const Settings& settings_;
  int order_ = 0;
  mutable Row row_;
  mutable unsigned row_generation_ = 0;  // The table's, when `row_` was read.
  bool bof_ = false;
  bool found_ = false;
  std::set<RecordNumber> locked_records_;
  bool locked_file_ = false;
};

}  // namespace runtime
