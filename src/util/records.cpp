#include "util/records.h"

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "runtime/comparison.h"
#include "runtime/statements/statement.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table_functions.h"

namespace util {
namespace {

using runtime::WorkArea;

int NumberOfTag(const WorkArea* area, std::string_view name, const runtime::Settings& settings) {
  if (!area) return 0;
  int number = 0;
  for (const runtime::TagDefinition& tag : area->Tags()) {
    ++number;
    if (runtime::TextEquals(tag.name, base::ToUpper(name), settings)) return number;
  }
  return 0;
}

void GoToFirstDeleted(WorkArea& area, const runtime::Settings& settings) {
  const bool has_tag = NumberOfTag(&area, "DELETED", settings) == 1;
  if (has_tag) area.SetOrder(1);
  area.GoTop();
  while (!has_tag && !area.Eof() && !area.IsDeleted()) area.Skip();
}

bool ReuseIfDeleted(WorkArea& area) {
  if (!area.IsDeleted()) return false;
  if (!area.LockRecord()) return false;
  const base::ScopeExit unlock([&, record = area.RecNo()] { area.UnlockRecord(record); });
  // Another user may have taken it between the look and the lock.
  if (!area.IsDeleted()) return false;
  area.Change({.blank = true, .deleted = false});
  return true;
}

}  // namespace

void SalvageRecord(WorkArea& area, runtime::Settings& settings) {
  const base::ScopedValue show_deleted(settings.hide_deleted, false);
  const base::ScopeExit restore_order([&, order = area.order()] { area.SetOrder(order); });
  GoToFirstDeleted(area, settings);
  {
    const base::ScopedValue try_once(settings.lock_retry, {});
    if (ReuseIfDeleted(area)) return;
    area.GoBottom();
    if (ReuseIfDeleted(area)) return;
  }
  area.Append();
}

runtime::Value SalvageRec(runtime::Runtime& runtime, runtime::Arguments arguments) {
  runtime::DataEnvironment& tables = runtime.tables().Current();
  const runtime::KeepSelection keep_selection(tables);
  if (!arguments.empty() && arguments[0].is_text() &&
      !base::ContainsIgnoreCase(arguments[0].text(), " WITH ")) {
    if (!tables.Find(arguments[0].text())) return false;
    tables.Select(arguments[0].text());
    arguments = arguments.subspan(1);
  }
  SalvageRecord(tables.Current(), runtime.settings());
  const runtime::RecordNumber record = tables.Current().RecNo();
  for (const runtime::Value& assignment : arguments) {
    if (!runtime::IsEmpty(assignment)) runtime::Execute(runtime, "REPLACE " + assignment.text());
  }
  return record;
}

bool UseAgain(runtime::Runtime& runtime, std::string_view alias) {
  runtime::DataEnvironment& tables = runtime.tables().Current();
  if (const WorkArea* earlier = tables.Find(kSecondOpeningAlias)) tables.Close(earlier->number());
  const WorkArea* first = tables.Find(alias);
  if (!first) return false;
  tables.Use(first->path(), {.alias = std::string(kSecondOpeningAlias), .again = true, .area = 0});
  return true;
}

bool IsTag(runtime::Runtime& runtime, std::string_view name, const runtime::Value& area) {
  return NumberOfTag(AreaMeant(runtime.tables().Current(), area), name, runtime.settings()) > 0;
}

int TagNum(runtime::Runtime& runtime, std::string_view name) {
  return NumberOfTag(runtime.tables().Current().SelectedArea(), name, runtime.settings());
}

bool IsLocked(runtime::Runtime& runtime, const runtime::Value& area) {
  const runtime::DataEnvironment& tables = runtime.tables().Current();
  const WorkArea* table = area.is_text() ? &tables.Named(area.text()) : AreaMeant(tables, area);
  return table != nullptr && table->IsRecordLockedByAnother();
}

}  // namespace util
