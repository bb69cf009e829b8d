#include "util/full_view.h"

#include <map>
#include <optional>
#include <vector>

#include "base/ascii.h"
#include "base/path.h"
#include "base/scope_guard.h"
#include "base/whole_file.h"
#include "runtime/tables/data_environments.h"
#include "util/work_tables.h"

namespace util {
namespace {

using runtime::DataEnvironment;
using runtime::WorkArea;

constexpr std::string_view kTablesHeading = "SELECTED";
constexpr std::string_view kRecordsHeading = "RECORDS";
constexpr std::string_view kExclusiveWord = "EXCLUSIVE";

// Each file has a line of a heading and a value, then one for each table that begins with the
// number of its area. Tabs part the words.
struct Listing {
  std::string value;
  std::map<int, std::vector<std::string>> areas;
};

enum TableWord { kAlias, kAccess, kOrder, kPath, kTableWordCount };

std::optional<int> AreaNumber(std::string_view text) {
  const std::int64_t number = base::ParseInt(text).value_or(0);
  if (number < 1 || number > DataEnvironment::kAreaCount) return std::nullopt;
  return static_cast<int>(number);
}

void Write(const std::string& path, std::string_view heading, const Listing& listing) {
  std::string text = std::string(heading) + '\t' + listing.value;
  for (const auto& [area, words] : listing.areas) {
    text.append("\n").append(std::to_string(area));
    for (const std::string& word : words) text.append("\t").append(word);
  }
  base::ReplaceWholeFile(path, text);
}

std::optional<Listing> Read(const std::string& path, std::string_view heading, std::size_t count) {
  if (!base::FileExists(path)) return std::nullopt;
  const std::string text = base::ReadWholeFile(path);
  const std::vector<std::string_view> lines = base::Split(text, '\n');
  const std::vector<std::string_view> first = base::Split(lines.front(), '\t');
  if (first.size() != 2 || first[0] != heading) return std::nullopt;
  Listing listing{std::string(first[1]), {}};
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const std::vector<std::string_view> words = base::Split(line, '\t');
    const std::optional<int> area = AreaNumber(words.front());
    if (!area || words.size() != 1 + count) return std::nullopt;
    listing.areas[*area] = {words.begin() + 1, words.end()};
  }
  return listing;
}

std::vector<std::string> Describe(const WorkArea& area) {
  const auto order = static_cast<std::size_t>(area.order());
  return {area.alias(), std::string(area.IsExclusive() ? kExclusiveWord : "SHARED"),
          order > 0 ? area.Tags()[order - 1].name : "", area.path()};
}

// What is open as it was stays open: a temporary table would not survive being closed.
void CloseWhatDiffers(DataEnvironment& tables, const Listing& view) {
  for (int number = 1; number <= DataEnvironment::kAreaCount; ++number) {
    const WorkArea* area = tables.Area(number);
    if (!area) continue;
    const auto wanted = view.areas.find(number);
    std::vector<std::string> now = Describe(*area);
    if (wanted != view.areas.end()) now[kOrder] = wanted->second[kOrder];
    if (wanted == view.areas.end() || now != wanted->second) tables.Close(number);
  }
}

void Reopen(DataEnvironment& tables, int number, const std::vector<std::string>& words) {
  using enum runtime::TableAccess;
  const auto access = words[kAccess] == kExclusiveWord ? kExclusive : kShared;
  WorkArea* area = tables.Area(number);
  if (!area) area = &tables.Use(words[kPath], {words[kAlias], access, true, number});
  area->SetOrder(words[kOrder]);
}

void ReturnTo(WorkArea& area, runtime::RecordNumber record) {
  if (record < 1) {
    area.GoTop();
  } else if (record <= area.RecordCount()) {
    area.GoTo(record);
  } else {
    area.GoToEof();
  }
}

}  // namespace

std::string SaveView(runtime::Runtime& runtime) {
  const DataEnvironment& tables = runtime.tables().Current();
  std::string base_name = base::WithExtension(UnqTMP(runtime), ".");
  Listing view{std::to_string(tables.selected()), {}};
  Listing records{base_name, {}};
  for (int number = 1; number <= DataEnvironment::kAreaCount; ++number) {
    if (const WorkArea* area = tables.Area(number)) {
      view.areas[number] = Describe(*area);
      records.areas[number] = {std::to_string(area->RecNo())};
    }
  }
  Write(base_name + "MEM", kRecordsHeading, records);
  base::ScopeExit remove_half([&] { base::TryRemove(base_name + "MEM"); });
  Write(base_name + "VUE", kTablesHeading, view);
  remove_half.Dismiss();
  return base_name;
}

bool RestoreView(runtime::Runtime& runtime, const std::string& base_name, bool retain) {
  const std::optional<Listing> view = Read(base_name + "VUE", kTablesHeading, kTableWordCount);
  const std::optional<Listing> records = Read(base_name + "MEM", kRecordsHeading, 1);
  if (!view || !records || records->areas.empty()) return false;

  DataEnvironment& tables = runtime.tables().Current();
  CloseWhatDiffers(tables, *view);
  for (const auto& [number, words] : view->areas) Reopen(tables, number, words);
  for (const auto& [number, words] : records->areas) {
    if (WorkArea* area = tables.Area(number)) ReturnTo(*area, base::ParseInt(words[0]).value_or(0));
  }
  tables.Select(AreaNumber(view->value).value_or(1));
  if (!retain) {
    base::TryRemove(base_name + "VUE");
    base::TryRemove(base_name + "MEM");
  }
  return true;
}

runtime::Value FullView(runtime::Runtime& runtime, const std::string& argument, bool retain) {
  if (argument.empty() || base::EqualsIgnoreCase(argument, "SAVE")) return SaveView(runtime);
  return RestoreView(runtime, argument, retain);
}

}  // namespace util
