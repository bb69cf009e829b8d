#include "runtime/tables/table_locks.h"

#include "runtime/tables/lock_retry.h"
#include "runtime/tables/table_errors.h"

namespace runtime {
namespace {

// One byte for the latch, then one for each record. The file lock is all the records' bytes.
// These are locked only under the latch, so what is given up there can be had again.
constexpr std::uint64_t kLatchByte = std::uint64_t{1} << 32;
constexpr std::uint64_t kRecordByteCount = std::uint64_t{1} << 31;

constexpr LockRetry kLatchPatience{60, LockRetry::Unit::kSeconds};

constexpr std::uint64_t ByteOf(RecordNumber record) {
  return kLatchByte + static_cast<std::uint64_t>(record);
}

}  // namespace

TableLocks::Latch::Latch(TableLocks& locks) : locks_(locks) {
  const auto take = [&] { return locks.file_.system_file().TryLock(kLatchByte, 1); };
  if (locks.shared_ && locks.latch_depth_ == 0 && !RetryLock(kLatchPatience, take)) {
    throw TableInUse(locks.file_.path());
  }
  ++locks.latch_depth_;
}

TableLocks::Latch::~Latch() {
  if (--locks_.latch_depth_ == 0 && locks_.shared_)
    locks_.file_.system_file().Unlock(kLatchByte, 1);
}

bool TableLocks::TryLockRecord(RecordNumber record) {
  const Latch latch(*this);
  if (!HoldsRecord(record) && !file_.system_file().TryLock(ByteOf(record), 1)) return false;
  ++record_holders_[record];
  return true;
}

bool TableLocks::TryLockFile() {
  const Latch latch(*this);
  if (!HoldsFile()) {
    // The system refuses a range that overlaps one of our own.
    for (const auto& held : record_holders_) file_.system_file().Unlock(ByteOf(held.first), 1);
    if (!file_.system_file().TryLock(ByteOf(1), kRecordByteCount)) {
      TakeRecordBytes();
      return false;
    }
  }
  ++file_holders_;
  return true;
}

void TableLocks::UnlockRecord(RecordNumber record) {
  if (--record_holders_.at(record) > 0) return;
  record_holders_.erase(record);
  if (!HoldsFile()) file_.system_file().Unlock(ByteOf(record), 1);
}

void TableLocks::UnlockFile() {
  if (shared_ && file_holders_ == 1) {
    std::optional<Latch> latch;
    if (!record_holders_.empty()) latch.emplace(*this);
    file_.system_file().Unlock(ByteOf(1), kRecordByteCount);
    TakeRecordBytes();
  }
  --file_holders_;
}

bool TableLocks::IsFreeOrOurs(RecordNumber record) {
  if (HoldsRecord(record)) return true;
  const Latch latch(*this);
  if (!file_.system_file().TryLock(ByteOf(record), 1)) return false;
  file_.system_file().Unlock(ByteOf(record), 1);
  return true;
}

void TableLocks::TakeRecordBytes() {
  for (const auto& held : record_holders_) file_.system_file().TryLock(ByteOf(held.first), 1);
}

}  // namespace runtime
