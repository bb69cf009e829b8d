/*
 * Reads and rewrites the text fields of a table's first record, opening the table just for the
 * call. A rewrite checks the text's length first; then it either builds the new file content in
 * memory and swaps the file, or lets the table change the record in place.
 */
#include "runtime/tables/first_record.h"

#include "base/ascii.h"
#include "base/whole_file.h"
#include "runtime/error.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_errors.h"

namespace runtime {
namespace {

// Only a file in use leads to the second, shared attempt; other failures go on to the caller.
std::unique_ptr<Table> OpenExclusivelyIfFree(const std::string& path) {
  try {
    return std::make_unique<Table>(path, TableAccess::kExclusive);
  } catch (const base::FileError& error) {
    if (error.reason() != base::FileError::Reason::kInUse) throw;
    return std::make_unique<Table>(path, TableAccess::kShared);
  }
}

// Trailing blanks do not count, so a text already padded beyond the width is accepted.
void RequireRoom(const Field& field, std::string_view text) {
  if (!field.IsText() || base::TrimRight(text).size() > static_cast<std::size_t>(field.width)) {
    throw Error(ErrorCode::kValueOverflow, "The text does not fit field " + field.name + ".");
  }
}

std::string ContentWith(RecordStore& records, std::size_t field, std::string_view text) {
  Row row = records.Read(1);
  records.Set(row, field, text);
  const TableFile& file = *records.Files().front();
  std::string content = file.Read(0, static_cast<std::size_t>(file.Size()));
  // The record's bytes are replaced by as many others, so everything behind them stays where it
  // was.
  return content.replace(static_cast<std::size_t>(records.OffsetOf(1)), row.bytes.size(),
                         row.bytes);
}

}  // namespace

std::map<std::string, std::string> ReadFirstRecordTexts(const std::string& path) {
  Table table(path, TableAccess::kShared);
  const Row row = table.Count() > 0 ? table.Read(1) : table.BlankRow();
  std::map<std::string, std::string> texts;
  for (const Field& field : table.layout().fields) {
    if (!field.IsText()) continue;
    const Value value = table.Get(row, field.name);
    texts[field.name] = value.is_null() ? "" : value.text();
    texts[field.name].resize(static_cast<std::size_t>(field.width), ' ');
  }
  return texts;
}

void RewriteFirstRecordText(const std::string& path, std::string_view field,
                            std::string_view text) {
  std::unique_ptr<Table> table = OpenExclusivelyIfFree(path);
  const std::size_t number = table->records().FieldNamed(field);
  RequireRoom(table->layout().fields[number], text);
  if (table->IsExclusive() && !table->layout().has_index) {
    const std::string content = ContentWith(table->records(), number, text);
    // `content` is a copy, so the table can go first; its exclusive hold on the file must end
    // before the file is replaced.
    table.reset();
    base::ReplaceWholeFile(path, content);
  } else if (!table->TryChange(1, {.values = {{std::string(field), text}}})) {
    throw TableInUse(path);
  }
}

}  // namespace runtime
