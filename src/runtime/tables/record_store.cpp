/*
 * Turns record numbers and fields into places in the table file, and values into the bytes stored
 * there. Opening reads the layout from the header, and everything later is computed from it. Get
 * and Set work on a Row in memory, which reaches the table file only through Overwrite or Append;
 * memo texts are the exception and go to their own file as soon as Set is called. The caller is
 * expected to hold whatever latch or lock the step needs.
 */
#include "runtime/tables/record_store.h"

#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "runtime/error.h"
#include "runtime/tables/field_codec.h"
#include "runtime/tables/table_files.h"

namespace runtime {
namespace {

constexpr std::size_t kLastChangeAt = 1;
constexpr std::size_t kCountAt = 4;  // Right after the date of the last change.
constexpr char kEndOfFile = 0x1A;

std::string TodayBytes() {
  // The year is counted from 1900 so that it fits into one byte.
  const Date today = Date::Today();
  return {static_cast<char>(today.year() - 1900), static_cast<char>(today.month()),
          static_cast<char>(today.day())};
}

Layout ReadLayout(const TableFile& file) {
  // The fixed part tells how long the whole header is, so it has to be read first.
  const std::size_t size = Layout::HeaderSize(file.Read(0, Layout::kFixedHeaderSize));
  std::optional<Layout> layout = Layout::Decode(file.Read(0, size));
  if (!layout) file.ThrowDamaged();
  return std::move(*layout);
}

// Gives the bit's place within its byte, while callers find the byte as bit / 8: bit 10 of a
// record lies in byte 1 and has the mask 1 << 2 = 4.
int MaskOf(std::size_t bit) { return 1 << (bit % 8); }

}  // namespace

RecordStore::RecordStore(TableFile& file, TableAccess access)
    : file_(file), layout_(ReadLayout(file)) {
  // Called for its checks: a file too short for the count in its header is refused here, before
  // any record is read.
  Count();
  if (layout_.HasMemos()) memos_.emplace(TableFile::Open(MemoPathOf(file.path()), access));
}

RecordStore::RecordStore(TableFile& file, Layout layout) : file_(file), layout_(std::move(layout)) {
  std::string bytes = layout_.Encode() + kEndOfFile;
  const std::string today = TodayBytes();
  file_.Write(0, bytes.replace(kLastChangeAt, today.size(), today));
  // The file may have held a longer table, whose remains behind the new header are cut off here.
  file_.system_file().Resize(bytes.size());
  if (layout_.HasMemos()) memos_ = MemoFile::Create(MemoPathOf(file.path()));
}

std::vector<TableFile*> RecordStore::Files() {
  if (memos_) return {&file_, &memos_->file()};
  return {&file_};
}

void RecordStore::MarkIndexed() {
  std::string flags = file_.Read(Layout::kFlagsAt, 1);
  flags[0] = static_cast<char>(flags[0] | Layout::kHasIndexFlag);
  file_.Write(Layout::kFlagsAt, flags);
  layout_.has_index = true;
}

// Reads the header each time, because other users may have appended. The checks run only when the
// number has changed.
RecordNumber RecordStore::Count() {
  const RecordNumber count = base::LoadLittleEndian<std::uint32_t>(file_.Read(kCountAt, 4));
  if (count != known_count_) {
    // The place of the record after the last is also where the last one ends. With a header of 296
    // bytes and 3 records of 20, that is 296 + 3 * 20 = 356, which the file must at least reach.
    if (OffsetOf(count + 1) > file_.Size()) file_.ThrowDamaged();
    file_.RequireWithinLimit(OffsetOf(count + 1));
    known_count_ = count;
  }
  return count;
}

Row RecordStore::Read(RecordNumber record) {
  // A number within the known count needs no new look at the header, as records are not taken
  // away.
  if (record < 1 || (record > known_count_ && record > Count())) {
    throw Error(ErrorCode::kRecordOutOfRange,
                "Table " + file_.path() + " has no record " + std::to_string(record) + ".");
  }
  return {record, file_.Read(OffsetOf(record), layout_.record_size)};
}

void RecordStore::Overwrite(const Row& row) {
  file_.Write(OffsetOf(row.number), row.bytes);
  file_.Write(kLastChangeAt, TodayBytes());
}

void RecordStore::Append(const Row& row) {
  file_.RequireWithinLimit(OffsetOf(row.number + 1) + 1);
  // The record replaces the old end mark and brings a new one. The count is written after it, so
  // the header does not announce a record that is not there yet.
  file_.Write(OffsetOf(row.number), row.bytes + kEndOfFile);
  std::string date_and_count = TodayBytes();
  base::AppendLittleEndian(date_and_count, static_cast<std::uint32_t>(row.number));
  file_.Write(kLastChangeAt, date_and_count);
}

std::uint64_t RecordStore::OffsetOf(RecordNumber record) const {
  return layout_.header_size + static_cast<std::uint64_t>(record - 1) * layout_.record_size;
}

Row RecordStore::BlankRow() const {
  Row row{0, " "};
  for (const Field& field : layout_.fields) row.bytes += BlankBytes(field);
  // Bytes beyond the fields become zero, so a null bit that lies there starts out unset.
  row.bytes.resize(layout_.record_size);
  return row;
}

std::size_t RecordStore::FieldNamed(std::string_view name) const {
  if (const std::optional<std::size_t> field = layout_.Find(name)) return *field;
  throw Error(ErrorCode::kFieldNotFound,
              "Table " + file_.path() + " has no field " + base::ToUpper(name) + ".");
}

Value RecordStore::Get(const Row& row, std::size_t field) const {
  const std::optional<std::size_t> null_bit = layout_.places[field].null_bit;
  if (null_bit && (row.bytes[*null_bit / 8] & MaskOf(*null_bit)) != 0) return Value::Null();
  if (memos_ && layout_.fields[field].IsMemo()) return memos_->Read(MemoBlock(row, field));
  return DecodeValue(layout_.fields[field], BytesOf(row, field));
}

void RecordStore::Set(Row& row, std::size_t field, const Value& value) {
  const Field& description = layout_.fields[field];
  const Layout::Place& place = layout_.places[field];
  // The new bytes are made before the row is touched, so a failure in encoding or in the memo file
  // leaves the row as it was.
  std::string bytes;
  if (value.is_null() && place.null_bit) {
    bytes = BlankBytes(description);
  } else if (memos_ && description.IsMemo()) {
    bytes = EncodeMemoBlock(description, memos_->Write(value.text(), MemoBlock(row, field)));
  } else {
    bytes = EncodeValue(description, value);
  }
  row.bytes.replace(place.offset, bytes.size(), bytes);
  if (place.null_bit) {
    char& flags = row.bytes[*place.null_bit / 8];
    const int mask = MaskOf(*place.null_bit);
    flags = static_cast<char>(value.is_null() ? flags | mask : flags & ~mask);
  }
}

// The view points into the row's own bytes and holds only until they change or the row goes.
std::string_view RecordStore::BytesOf(const Row& row, std::size_t field) const {
  return std::string_view(row.bytes).substr(layout_.places[field].offset,
                                            static_cast<std::size_t>(layout_.fields[field].width));
}

std::uint32_t RecordStore::MemoBlock(const Row& row, std::size_t field) const {
  const std::optional<std::uint32_t> block = DecodeMemoBlock(BytesOf(row, field));
  if (!block) file_.ThrowDamaged();
  return *block;
}

std::optional<Value> RowRecord::FieldValue(std::string_view name) const {
  const std::optional<std::size_t> field = store_.layout().Find(name);
  // An unknown name gives nothing here, where FieldNamed would throw.
  if (!field) return std::nullopt;
  return store_.Get(row_, *field);
}

}  // namespace runtime
