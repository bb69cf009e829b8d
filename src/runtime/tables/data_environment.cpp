/*
 * Holds the open tables in numbered work areas and finds them by number or by alias. Use and
 * CreateTemporary settle the alias and the area, open the table and finish in Place, which fills
 * the slot. Area and Find give null when there is nothing to find, while Current and Named throw.
 * An area number of 0 means the lowest free area wherever Resolve handles it.
 */
#include "runtime/tables/data_environment.h"

#include <utility>

#include "base/ascii.h"
#include "base/environment.h"
#include "base/path.h"
#include "base/whole_file.h"
#include "runtime/error.h"
#include "runtime/names.h"
#include "runtime/settings.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_files.h"

namespace runtime {
namespace {

bool IsAreaNumber(int area) { return area >= 1 && area <= DataEnvironment::kAreaCount; }
// Areas count from 1 and slots from 0. The area must have been checked before, because 0 would
// wrap to a huge index.
std::size_t SlotOf(int area) { return static_cast<std::size_t>(area) - 1; }

// Turns a file name into something that can be written as a name: "my-file.dbf" gives "my_file".
// If the result is still no valid name, an underscore is put in front.
std::string AliasFromFileName(const std::string& path) {
  std::string alias = base::StemOf(path);
  for (char& c : alias) {
    if (!IsNameCharacter(c)) c = '_';
  }
  return IsValidName(alias) ? alias : "_" + alias;
}

[[noreturn]] void ThrowAliasInUse(std::string_view alias) {
  throw Error(ErrorCode::kAliasInUse, "Alias " + base::ToUpper(alias) + " is already in use.");
}

}  // namespace

// A 0 is turned into a definite area at once, so the selection stays there after a table is opened
// in it. The selected area may be empty.
void DataEnvironment::Select(int area) { selected_ = Resolve(area); }

int DataEnvironment::LowestFreeArea() const {
  for (int area = 1; area <= kAreaCount; ++area) {
    if (!Area(area)) return area;
  }
  throw Error(ErrorCode::kInvalidArgument, "All work areas are in use.");
}

WorkArea* DataEnvironment::Area(int area) const {
  // Null means either that the number is out of range or that the area is empty.
  return IsAreaNumber(area) ? areas_[SlotOf(area)].get() : nullptr;
}

WorkArea* DataEnvironment::Find(std::string_view alias) const {
  // Place trims an alias too, so blanks around it never decide whether two aliases match.
  alias = base::Trim(alias);
  for (const auto& area : areas_) {
    if (area && base::EqualsIgnoreCase(area->alias(), alias)) return area.get();
  }
  return nullptr;
}

WorkArea& DataEnvironment::Named(std::string_view alias) const {
  if (WorkArea* area = Find(alias)) return *area;
  throw Error(ErrorCode::kAliasNotFound, "Alias " + base::ToUpper(alias) + " is not found.");
}

WorkArea& DataEnvironment::Current() const {
  if (WorkArea* area = SelectedArea()) return *area;
  throw Error(ErrorCode::kNoTableOpen, "No table is open in the current work area.");
}

std::optional<std::string> DataEnvironment::FindTableFile(std::string_view name) const {
  const std::string file = std::string(name) + (base::ExtensionOf(name).empty() ? ".dbf" : "");
  const std::optional<std::string> path = LocateFile(settings_, file);
  if (!path) return std::nullopt;
  // OpenTable recognizes a file that is already open by comparing paths, so one file has to give
  // the same path however it was named.
  return base::FullPath(*path);
}

WorkArea& DataEnvironment::Use(std::string_view name, const UseOptions& options) {
  const int area = Resolve(options.area.value_or(selected_));
  const std::optional<std::string> path = FindTableFile(name);
  // A missing file and an alias in use are both found before Close, so either error leaves the
  // table in the area open.
  if (!path)
    throw Error(ErrorCode::kFileNotFound, "Table " + std::string(name) + " does not exist.");
  std::string alias = options.alias.empty() ? AliasFromFileName(*path) : options.alias;
  const WorkArea* namesake = Find(alias);
  // A namesake in the target area is no conflict, since that table is about to be closed.
  if (namesake && namesake->number() != area) {
    if (!options.alias.empty()) ThrowAliasInUse(alias);
    // An alias taken from the file name gives way to the one already open: in area 3 it becomes
    // "W3". An alias that was asked for is refused instead.
    alias = "W" + std::to_string(area);
  }
  // Closing comes before opening, so that a file can be opened again in its own area without
  // AGAIN. If opening then fails, the area stays empty.
  Close(area);
  return Place(OpenTable(*path, options), alias, area);
}

WorkArea& DataEnvironment::CreateTemporary(std::string_view alias,
                                           const std::vector<Field>& fields) {
  const Layout layout = Layout::For(fields, TableFormat::kCurrent);
  // Unlike Use, this replaces a table with the same alias in whatever area it is. It is closed
  // before the search for a free area, which may then find the one just emptied.
  if (const WorkArea* namesake = Find(alias)) Close(namesake->number());
  const int area = LowestFreeArea();
  const std::string prefix = base::JoinPath(base::TemporaryFolder(), "T");
  const std::string path = base::FullPath(base::CreateUniqueFile(prefix, ".TMP").path);
  std::shared_ptr<Table> table = CreateAndOpenTable(path, layout);
  table->MakeTemporary();
  return Place(std::move(table), alias, area);
}

void DataEnvironment::Close(int area) {
  // A number out of range is ignored. Only the work area is destroyed: a table opened with AGAIN
  // is shared and lives on while another area holds it.
  if (IsAreaNumber(area)) areas_[SlotOf(area)].reset();
}

void DataEnvironment::CloseAll() {
  for (auto& area : areas_) area.reset();
}

// The area must be within range. A table already in the slot would be replaced, but its alias
// still counts in the test, so callers empty the slot first.
WorkArea& DataEnvironment::Place(std::shared_ptr<Table> table, std::string_view alias, int area) {
  alias = base::Trim(alias);
  if (Find(alias)) ThrowAliasInUse(alias);
  std::unique_ptr<WorkArea>& slot = areas_[SlotOf(area)];
  slot = std::make_unique<WorkArea>(std::move(table), alias, area, settings_);
  return *slot;
}

int DataEnvironment::Resolve(int area) const {
  if (area == 0) return LowestFreeArea();
  if (IsAreaNumber(area)) return area;
  throw Error(ErrorCode::kInvalidArgument, "There is no work area " + std::to_string(area) + ".");
}

std::shared_ptr<Table> DataEnvironment::OpenTable(const std::string& path,
                                                  const UseOptions& options) const {
  for (const auto& area : areas_) {
    if (!area || !base::EqualsIgnoreCase(area->path(), path)) continue;
    // With AGAIN both areas share one Table, which keeps the access it was first opened with,
    // while each has its own WorkArea.
    if (options.again) return area->table();
    throw Error(ErrorCode::kFileAccess, "Table " + path + " is open as " + area->alias() + ".");
  }
  const auto usual = settings_.exclusive ? TableAccess::kExclusive : TableAccess::kShared;
  // EXCLUSIVE or SHARED in the statement wins over the setting.
  return std::make_shared<Table>(path, options.access.value_or(usual));
}

}  // namespace runtime
