#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/statements/expression.h"
#include "runtime/tables/layout.h"
#include "runtime/tables/memo_file.h"
#include "runtime/tables/row.h"
#include "runtime/tables/table_file.h"

namespace runtime {

// A table's records and memos, without its index and without a thought of other users.
class RecordStore {
 public:
  // `file` must outlive the store. The first reads its header, the second empties it and writes
  // one.
  RecordStore(TableFile& file, TableAccess access);
  RecordStore(TableFile& file, Layout layout);

  const Layout& layout() const { return layout_; }
  std::vector<TableFile*> Files();
  void MarkIndexed();

  RecordNumber Count();
  Row Read(RecordNumber record);  // Throws ErrorCode::kRecordOutOfRange.
  void Overwrite(const Row& row);
  void Append(const Row& row);  // Its number must be one past the last.
  std::uint64_t OffsetOf(RecordNumber record) const;

  Row BlankRow() const;
  std::size_t FieldNamed(std::string_view name) const;  // Throws ErrorCode::kFieldNotFound.
  Value Get(const Row& row, std::size_t field) const;
  // Changes the row in memory. A memo's text is written at once.
  void Set(Row& row, std::size_t field, const Value& value);

 private:
  std::string_view BytesOf(const Row& row, std::size_t field) const;
  std::uint32_t MemoBlock(const Row& row, std::size_t field) const;

  TableFile& file_;
  Layout layout_;
  std::optional<MemoFile> memos_;
  RecordNumber known_count_ = 0;  // Others may add records, but nobody takes one away.
};

// A row as the expressions of a tag see it.
class RowRecord final : public Record {
 public:
  RowRecord(const RecordStore& store, const Row& row) : store_(store), row_(row) {}

  std::optional<Value> FieldValue(std::string_view name) const override;
  bool IsDeleted() const override { return row_.IsDeleted(); }
  int RecordNumber() const override { return static_cast<int>(row_.number); }

 private:
  const RecordStore& store_;
  const Row& row_;
};

}  // namespace runtime
