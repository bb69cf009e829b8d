/*
 * Keeps one position in a table that other work areas may share. Moves ask an Order for the next
 * row and pass it to MoveTo, while changes and locks are retried through RetryLock and then Hold
 * the fresh row. The held row is a copy stamped with the table's generation, and CurrentRow reads
 * it again when the two differ. A row numbered 0 stands for the end of the file. Locks taken here
 * are noted here as well, so that an area gives back only its own.
 */
#include "runtime/tables/work_area.h"

#include <utility>

#include "base/ascii.h"
#include "runtime/settings.h"
#include "runtime/tables/lock_retry.h"
#include "runtime/tables/order.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_errors.h"

namespace runtime {

WorkArea::WorkArea(std::shared_ptr<Table> table, std::string_view alias, int number,
                   const Settings& settings)
    : table_(std::move(table)), alias_(base::ToUpper(alias)), number_(number), settings_(settings) {
  GoTop();
}

WorkArea::~WorkArea() {
  // An exception that left a destructor would end the program.
  try {
    UnlockAll();
  } catch (const std::exception&) {
    return;  // What could not be released now goes when the table's last area is closed.
  }
}

const std::string& WorkArea::path() const { return table_->path(); }
bool WorkArea::IsExclusive() const { return table_->IsExclusive(); }
const std::vector<Field>& WorkArea::fields() const { return table_->layout().fields; }

const Field* WorkArea::FindField(std::string_view name) const {
  const std::optional<std::size_t> field = table_->layout().Find(name);
  return field ? &fields()[*field] : nullptr;
}

RecordNumber WorkArea::RecordCount() const { return table_->Count(); }
// With 10 records the end of the file is number 11, and in an empty table it is 1.
RecordNumber WorkArea::RecNo() const { return Eof() ? RecordCount() + 1 : row_.number; }

void WorkArea::GoTop() {
  // Without a row to start from, Next gives the first row going forward and the last going
  // backward.
  MoveTo(Order(*table_, order_, settings_).Next(nullptr, true));
  // Set after MoveTo, which clears it. When there is no record to show, Bof and Eof are both true.
  bof_ = Eof();
}

void WorkArea::GoBottom() {
  MoveTo(Order(*table_, order_, settings_).Next(nullptr, false));
  bof_ = Eof();
}

void WorkArea::GoTo(RecordNumber record) { MoveTo(table_->Read(record)); }
void WorkArea::GoToEof() { MoveTo(std::nullopt); }

void WorkArea::Skip(RecordNumber count) {
  // Only a move that starts at the limit throws. From the last of 10 records, Skip(5) takes one
  // step to the end and stops there, and the next Skip(1) throws.
  if (count > 0 && Eof()) throw Error(ErrorCode::kRecordOutOfRange, "End of file reached.");
  if (count < 0 && Bof()) throw Error(ErrorCode::kRecordOutOfRange, "Beginning of file reached.");
  for (; count > 0 && !Eof(); --count) Step(true);
  for (; count < 0 && !Bof(); ++count) Step(false);
}

bool WorkArea::Seek(const Value& key) {
  MoveTo(Order(*table_, order_, settings_).Seek(key));
  // MoveTo clears found_, so it can be set only after the move.
  found_ = !Eof();
  return found_;
}

std::vector<TagDefinition> WorkArea::Tags() const { return table_->Tags(); }

int WorkArea::FindTag(std::string_view name) const {
  int number = 0;
  for (const TagDefinition& tag : Tags()) {
    ++number;
    if (base::EqualsIgnoreCase(tag.name, name)) return number;
  }
  return 0;
}

void WorkArea::SetOrder(int tag) {
  if (tag < 0 || std::cmp_greater(tag, Tags().size())) {
    throw Error(ErrorCode::kTagNotFound, alias_ + " has no tag " + std::to_string(tag) + ".");
  }
  // The current record stays where it is, and the next step goes on from it in the new order.
  order_ = tag;
}

void WorkArea::SetOrder(std::string_view tag) {
  // The empty name is told apart first, because FindTag also answers 0 for an unknown tag.
  const int number = tag.empty() ? 0 : FindTag(tag);
  if (number == 0 && !tag.empty()) {
    throw Error(ErrorCode::kTagNotFound, alias_ + " has no tag " + base::ToUpper(tag) + ".");
  }
  order_ = number;
}

void WorkArea::CreateTag(const TagDefinition& tag) {
  table_->CreateTag(tag);
  SetOrder(tag.name);
  GoTop();
}

Value WorkArea::Get(std::string_view field) const { return table_->Get(CurrentRow(), field); }
bool WorkArea::IsDeleted() const { return CurrentRow().IsDeleted(); }

void WorkArea::Replace(std::string_view field, const Value& value) {
  Change({.values = {{std::string(field), value}}});
}

void WorkArea::Delete() { Change({.deleted = true}); }
void WorkArea::Recall() { Change({.deleted = false}); }
void WorkArea::Blank() { Change({.blank = true}); }

void WorkArea::Change(const RowChange& change) {
  if (Eof()) return;
  std::optional<Row> row;
  // An empty result means that a lock was in the way, and RetryLock then tries again as the
  // settings say.
  const auto write = [&] { return (row = table_->TryChange(row_.number, change)).has_value(); };
  if (!RetryLock(settings_.lock_retry, write)) {
    throw Error(ErrorCode::kLockFailed, "The record of " + alias_ + " is in use by another user.");
  }
  // Hold and not MoveTo, since the position is the same: Bof and Found keep their answers.
  Hold(std::move(row));
}

void WorkArea::Append(const FieldValues& values) {
  std::optional<Row> row;
  const auto write = [&] { return (row = table_->TryAppend({.values = values})).has_value(); };
  if (!RetryLock(settings_.lock_retry, write)) throw TableInUse(path());
  MoveTo(std::move(row));
}

bool WorkArea::LockRecord() {
  if (Eof()) return false;
  const auto lock = [&] { return table_->locks().TryLockRecord(row_.number); };
  // TableLocks counts its holders, so an area asks only once for each record. Locking twice here
  // still takes a single unlock, and two areas that lock the same record need one each.
  if (!locked_records_.contains(row_.number) && !RetryLock(settings_.lock_retry, lock))
    return false;
  // Noted before the record is read, so that UnlockAll still releases the lock if the reading
  // throws.
  locked_records_.insert(row_.number);
  Hold(table_->Read(row_.number));
  return true;
}

bool WorkArea::LockFile() {
  const auto lock = [&] { return table_->locks().TryLockFile(); };
  if (!locked_file_ && !RetryLock(settings_.lock_retry, lock)) return false;
  locked_file_ = true;
  if (!Eof()) Hold(table_->Read(row_.number));
  return true;
}

bool WorkArea::HoldsRecordLock() const { return table_->locks().HoldsRecord(row_.number); }
bool WorkArea::HoldsFileLock() const { return table_->locks().HoldsFile(); }
// At the end of the file this asks about the number one past the last record.
bool WorkArea::IsRecordLockedByAnother() const { return !table_->locks().IsFreeOrOurs(RecNo()); }

// The number is taken by value, because UnlockAll passes an element of the very set that is erased
// from here.
void WorkArea::UnlockRecord(RecordNumber record) {
  if (locked_records_.erase(record) > 0) table_->locks().UnlockRecord(record);
}

void WorkArea::UnlockFile() {
  if (locked_file_) table_->locks().UnlockFile();
  locked_file_ = false;
}

void WorkArea::UnlockAll() {
  while (!locked_records_.empty()) UnlockRecord(*locked_records_.begin());
  // The records go first: while the file lock is held it covers their bytes, and UnlockFile then
  // has none of this area's to take again.
  UnlockFile();
}

// A second opening of the table may have written to the record since it was read.
const Row& WorkArea::CurrentRow() const {
  // The reference returned is to row_ itself, so the next Hold changes what it shows.
  if (!Eof() && row_generation_ != table_->generation()) Hold(table_->Read(row_.number));
  return row_;
}

void WorkArea::Hold(std::optional<Row> row) const {
  row_ = row ? std::move(*row) : table_->BlankRow();
  row_generation_ = table_->generation();
}

void WorkArea::MoveTo(std::optional<Row> row) {
  Hold(std::move(row));
  bof_ = false;
  found_ = false;
}

void WorkArea::Step(bool forward) {
  // From the end of the file there is no row to start from, so a step back lands on the last
  // record.
  const Row* from = Eof() ? nullptr : &CurrentRow();
  std::optional<Row> next = Order(*table_, order_, settings_).Next(from, forward);
  if (next || forward) {
    MoveTo(std::move(next));
  } else {
    // There is no place before the first record, so a step back from it returns to it and raises
    // bof_, which GoTop has just cleared.
    GoTop();
    bof_ = true;
  }
}

}  // namespace runtime
