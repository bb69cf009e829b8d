/*
 * Makes table files, empty ones and copies of an open table. The makers all end in Build, which
 * creates the file for exclusive use, passes the open table to a fill step and undoes the file
 * when that step throws. The copies differ only in their fields and in what they fill in. The
 * companion paths are worked out from the table's path alone.
 */
#include "runtime/tables/table_files.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/ascii.h"
#include "base/path.h"
#include "base/scope_guard.h"
#include "runtime/tables/table.h"

namespace runtime {
namespace {

// The companion's extension is written in the case of the table's.
std::string CompanionOf(const std::string& path, std::string_view extension) {
  // One lower-case letter decides: dbf and Dbf both give .fpt, while DBF gives .FPT.
  const std::string own = base::ExtensionOf(path);
  const bool lower = own != base::ToUpper(own);
  return base::WithExtension(path, lower ? base::ToLower(extension) : std::string(extension));
}

// Nothing is removed unless the file could be had: it may be a table that someone else has open.
std::unique_ptr<Table> Build(const std::string& path, const Layout& layout,
                             const std::function<void(Table&)>& fill,
                             base::OpenMode mode = base::OpenMode::kCreate) {
  TableFile file = TableFile::Create(path, mode);
  base::ScopeExit remove_file([&] { base::TryRemove(path); });
  auto table = std::make_unique<Table>(std::move(file), layout);
  // The table now has the file, so a later failure is undone through MakeTemporary. That guard is
  // declared after the table and so runs while the table still exists.
  remove_file.Dismiss();
  base::ScopeExit remove_table([&] { table->MakeTemporary(); });
  fill(*table);
  remove_table.Dismiss();
  return table;
}

void CopyTags(const Table& source, Table& copy) {
  for (const TagDefinition& tag : source.Tags()) copy.CreateTag(tag);
}

Field InOlderFormat(const Field& field) {
  constexpr int kLeastDecimalsOfDouble = 8;
  switch (field.type) {
    case FieldType::kInteger:
      return {field.name, FieldType::kNumber, 11};
    case FieldType::kCurrency:
      return {field.name, FieldType::kNumber, 20, 4};
    case FieldType::kDouble:
      // Two decimals become eight here, and ten stay ten.
      return {field.name, FieldType::kFloat, 20, std::max(field.decimals, kLeastDecimalsOfDouble)};
    case FieldType::kDateTime:
      return {field.name, FieldType::kDate};
    default:
      return {field.name, field.type, field.width, field.decimals};
  }
}

void CopyRecords(Table& source, Table& copy) {
  // Deleted records are copied too, so every record keeps its number.
  for (RecordNumber record = 1, count = source.Count(); record <= count; ++record) {
    const Row row = source.Read(record);
    RowChange change{.deleted = row.IsDeleted()};
    for (const Field& field : source.layout().fields) {
      Value value = source.Get(row, field.name);
      // A null is left out, and the field stays blank in the appended record.
      if (!value.is_null()) change.values.emplace_back(field.name, std::move(value));
    }
    copy.TryAppend(change);  // No lock can be in the way of exclusive use.
  }
}

}  // namespace

void CreateTable(const std::string& path, const std::vector<Field>& fields, TableFormat format) {
  CreateAndOpenTable(path, Layout::For(fields, format));
}

std::unique_ptr<Table> CreateAndOpenTable(const std::string& path, const Layout& layout,
                                          base::OpenMode mode) {
  return Build(path, layout, [](Table&) {}, mode);
}

void CopyStructure(Table& source, const std::string& path) {
  Build(path, Layout::For(source.layout().fields, TableFormat::kCurrent),
        [&](Table& copy) { CopyTags(source, copy); });
}

void CopyToOlderFormat(Table& source, const std::string& path) {
  std::vector<Field> fields;
  for (const Field& field : source.layout().fields) fields.push_back(InOlderFormat(field));
  Build(path, Layout::For(fields, TableFormat::kOlder), [&](Table& copy) {
    // The tags come after the records, so each is built over all of them instead of being kept up
    // at every append.
    CopyRecords(source, copy);
    CopyTags(source, copy);
    // Flushed inside the fill step, where a failed write still takes the new file away.
    copy.Flush();
  });
}

std::string MemoPathOf(const std::string& path) { return CompanionOf(path, ".FPT"); }
std::string IndexPathOf(const std::string& path) { return CompanionOf(path, ".CDX"); }

}  // namespace runtime
