#pragma once

#include <map>

#include "runtime/tables/structure.h"
#include "runtime/tables/table_file.h"

namespace runtime {

// The record and file locks of one opening of a table file. They are locks on bytes far beyond the
// file's end, so they hold between processes, end with their process, and hinder no reading.
//
// Locks are counted, since several work areas may share one opening. With exclusive use every lock
// is granted and the system is never asked.
class TableLocks {
 public:
  // Keeps every other user out of the table's files for the moment of one reading or writing, so
  // that nobody sees half a change. Latches nest. Throws Error if its turn never comes.
  class Latch {
   public:
    explicit Latch(TableLocks& locks);
    ~Latch();
    Latch(const Latch&) = delete;
    Latch& operator=(const Latch&) = delete;

   private:
    TableLocks& locks_;
  };

  TableLocks(TableFile& file, TableAccess access)
      : file_(file), shared_(access == TableAccess::kShared) {}

  // Each tries once.
  bool TryLockRecord(RecordNumber record);
  bool TryLockFile();
  void UnlockRecord(RecordNumber record);
  void UnlockFile();

  bool HoldsFile() const { return !shared_ || file_holders_ > 0; }
  bool HoldsRecord(RecordNumber record) const {
    return HoldsFile() || record_holders_.contains(record);
  }
  // The answer stays true for as long as the caller holds a latch.
  bool IsFreeOrOurs(RecordNumber record);

 private:
  void TakeRecordBytes();

  TableFile& file_;
  bool shared_;
  int latch_depth_ = 0;
  int file_holders_ = 0;
  std::map<RecordNumber, int> record_holders_;
};

}  // namespace runtime
