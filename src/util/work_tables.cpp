#include "util/work_tables.h"

#include "base/ascii.h"
#include "base/environment.h"
#include "base/file_system.h"
#include "base/path.h"
#include "base/scope_guard.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_files.h"

namespace util {
namespace {

constexpr std::string_view kTemporaryExtension = ".TMP";

// In its short form, which has no blanks. Empty for the current folder.
std::string FolderForTemporaryFiles(runtime::Runtime& runtime) {
  std::string folder = base::EnvironmentValue("TEMP");
  if (folder.empty()) folder = base::EnvironmentValue("TMP");
  if (folder.empty()) folder = "C:\\TEMP";
  if (!base::FolderExists(folder)) return {};
  // Short forms exist only on Windows, which is where the library has this routine.
  if (!runtime.library().HasProcedure("lfn2sfn")) return folder;
  runtime::Value argument = folder;
  return runtime.Call("lfn2sfn", {&argument, 1}).text();
}

std::string AliasOfTemplate(std::string_view name) {
  return base::ReplaceAll(base::ReplaceAll(base::ToUpper(name), ".DBW", ""), ".DBF", "");
}

}  // namespace

std::string UnqTMP(runtime::Runtime& runtime, const std::optional<std::string>& prefix) {
  constexpr std::size_t kPrefixLength = 3;
  constexpr std::size_t kCodeLength = 5;
  const std::string program = runtime.call_stack().empty() ? "" : runtime.call_stack().front();
  const std::string start = base::JoinPath(
      FolderForTemporaryFiles(runtime), prefix.value_or((program + "_").substr(0, kPrefixLength)));
  std::string name;
  do {
    const std::string code = runtime::UniqueName();
    name = start + code.substr(code.size() - kCodeLength) + std::string(kTemporaryExtension);
  } while (base::Files().Stat(name));
  return name;
}

std::string GetDBW(runtime::Runtime& runtime, std::string_view name) {
  runtime::DataEnvironment& tables = runtime.tables().Current();
  const std::string alias = AliasOfTemplate(name);
  CloseDBW(runtime, alias);

  const int area = tables.LowestFreeArea();
  base::ScopeExit close_on_failure([&] { tables.Close(area); });
  const auto& pattern =
      tables.Use(base::ToUpper(name), {.alias = alias, .again = true, .area = area});
  std::string path = UnqTMP(runtime);
  runtime::CopyStructure(*pattern.table(), path);
  tables.Use(path, {.alias = alias, .access = runtime::TableAccess::kExclusive, .area = area});
  close_on_failure.Dismiss();
  tables.Select(area);
  return path;
}

bool CloseDBW(runtime::Runtime& runtime, std::string_view name) {
  runtime::DataEnvironment& tables = runtime.tables().Current();
  const runtime::WorkArea* area = tables.Find(AliasOfTemplate(name));
  if (!area) return false;
  const bool temporary = base::EndsWithIgnoreCase(area->path(), kTemporaryExtension);
  if (temporary) area->table()->MakeTemporary();
  tables.Close(area->number());
  return temporary;
}

}  // namespace util
