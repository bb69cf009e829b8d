#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "runtime/tables/structure.h"

// Making table files. These overwrite what is at `path`, leave nothing
// there when they fail, and throw Error or base::FileError.
namespace runtime {

class Table;
struct Layout;

void CreateTable(const std::string& path, const std::vector<Field>& fields,
                 TableFormat format = TableFormat::kCurrent);
// The same, and it stays open for exclusive use.
std::unique_ptr<Table> CreateAndOpenTable(const std::string& path, const Layout& layout,
                                          base::OpenMode mode = base::OpenMode::kCreate);

// An empty table with the fields and the tags of `source`.
void CopyStructure(Table& source, const std::string& path);

// Every record of `source` with its deleted mark, and its tags, in the older format. That has no
// binary types and no nulls: such numbers become decimal ones, datetimes dates and nulls blanks.
void CopyToOlderFormat(Table& source, const std::string& path);

// Where the memo file and the structural index of the table at `path` belong.
std::string MemoPathOf(const std::string& path);
std::string IndexPathOf(const std::string& path);

}  // namespace runtime
