#include "util/console_panels.h"

#include <algorithm>

#include "base/ascii.h"
#include "runtime/tables/data_environments.h"

namespace util {
namespace {

std::string Marked(bool marked, const std::string& text) { return (marked ? "->" : "  ") + text; }

std::string DescribeArea(const runtime::WorkArea* area, int number) {
  constexpr std::size_t kAliasWidth = 20;
  constexpr std::size_t kPathWidth = 34;
  if (area == nullptr) return "    -" + std::to_string(number) + "-";
  const std::string& path = area->path();
  return base::PadRight(area->alias().substr(0, kAliasWidth), kAliasWidth) + " " +
         path.substr(path.size() - std::min(path.size(), kPathWidth));
}

runtime::Panel OpenTables(const runtime::DataEnvironment& tables) {
  runtime::Panel panel{.title = " Open Tables ", .columns_from_right = 58};
  for (int number = 1; number <= runtime::DataEnvironment::kAreaCount; ++number) {
    panel.lines.push_back(
        Marked(number == tables.selected(), DescribeArea(tables.Area(number), number)));
  }
  return panel;
}

runtime::Panel Environments(const runtime::DataEnvironments& environments) {
  runtime::Panel panel{.title = " DS  ", .columns_from_right = 63};
  for (const int number : environments.Numbers()) {
    panel.lines.push_back(Marked(number == environments.current_number(), std::to_string(number)));
  }
  return panel;
}

runtime::Panel CallStack(const std::vector<std::string>& programs) {
  runtime::Panel panel{.title = " Call Stack ", .columns_from_right = 117};
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const bool failed = i + 1 < programs.size() && base::Contains(programs[i + 1], "ERRPROC");
    panel.lines.push_back(Marked(failed, programs[i]));
  }
  return panel;
}

}  // namespace

std::vector<runtime::Panel> ConsolePanels(runtime::Runtime& runtime) {
  return {OpenTables(runtime.tables().Current()), Environments(runtime.tables()),
          CallStack(runtime.call_stack())};
}

}  // namespace util
