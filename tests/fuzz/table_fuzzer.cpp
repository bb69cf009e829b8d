// Takes the input for a table, its memo file and its index, split at each "\n%%\n", and uses the
// table as the launcher uses a key file, and as a program would: in the order of its records and of
// each tag, seeking, adding and deleting records and writing memos. Each failure must be an error
// that the program can handle.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "base/path.h"
#include "runtime/error.h"
#include "runtime/runtime.h"
#include "runtime/statements/statement.h"
#include "runtime/tables/first_record.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_files.h"
#include "support/scripted_screen.h"
#include "support/temp_folder.h"

namespace {

constexpr std::string_view kSeparator = "\n%%\n";

std::vector<std::string_view> SplitFiles(std::string_view input) {
  std::vector<std::string_view> parts;
  for (std::size_t end = 0; parts.size() < 2 && (end = input.find(kSeparator)) != input.npos;) {
    parts.push_back(input.substr(0, end));
    input.remove_prefix(end + kSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

// As the launcher reads and rewrites the record of an application's key file.
void RewriteFirstRecord(const std::string& path) {
  try {
    const auto texts = runtime::ReadFirstRecordTexts(path);
    if (!texts.empty()) runtime::RewriteFirstRecordText(path, texts.begin()->first, "1.2.3");
  } catch (const std::runtime_error&) {
  }
}

void RunStatements(const std::string& path) {
  support::ScriptedScreen screen;
  runtime::Runtime runtime(screen);
  const std::string statements[] = {"USE '" + path + "' SHARED",
                                    "BROWSE",
                                    "? TAG(1), FIELD(1)",
                                    "SET ORDER TO 1",
                                    "GO TOP",
                                    "BROWSE",
                                    "? SEEK('A'), RECNO()",
                                    "SET ORDER TO 2",
                                    "? SEEK(5)",
                                    "GO BOTTOM",
                                    "SKIP -1",
                                    "APPEND BLANK",
                                    "DELETE",
                                    "BROWSE",
                                    "USE"};
  for (const std::string& line : statements) {
    try {
      runtime::Execute(runtime, line);
    } catch (const std::runtime_error&) {
      continue;
    }
  }
}

void WriteMemos(const std::string& path) {
  try {
    runtime::Table table(path, runtime::TableAccess::kExclusive);
    runtime::FieldValues memos;
    for (const runtime::Field& field : table.layout().fields) {
      if (field.IsMemo()) memos.emplace_back(field.name, runtime::Value(std::string(600, 'm')));
    }
    if (const auto row = table.TryAppend({.values = memos})) {
      for (const auto& [name, value] : memos) table.Get(*row, name);
    }
  } catch (const std::runtime_error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const support::TempFolder folder;
  const std::string path = folder.Path("T.DBF");
  const std::vector<std::string_view> files =
      SplitFiles({reinterpret_cast<const char*>(data), size});
  const std::string paths[] = {path, runtime::MemoPathOf(path), runtime::IndexPathOf(path)};
  for (std::size_t i = 0; i < 3; ++i) {
    if (i < files.size()) {
      folder.Write(base::FileNameOf(paths[i]), files[i]);
    } else {
      base::TryRemove(paths[i]);
    }
  }
  RewriteFirstRecord(path);
  RunStatements(path);
  WriteMemos(path);
  return 0;
}
