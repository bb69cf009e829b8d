#include "util/older_format.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/path.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_files.h"

namespace util {
namespace {

using runtime::Table;
using runtime::TableAccess;

// The table's files, the table itself first, each with the name under which it is set aside.
using Moves = std::vector<std::pair<std::string, std::string>>;

std::optional<Moves> PlanMoves(Table& table) {
  const std::string& path = table.path();
  const std::size_t extension = base::ExtensionOf(path).size();  // With its period.
  if (table.IsTemporary() || (extension != 3 && extension != 4) || base::StemOf(path).empty() ||
      base::ToUpper(path[path.size() - extension - 1]) == 'X') {
    return std::nullopt;
  }
  const std::string stem = path.substr(0, path.size() - extension - 1) + "X";
  Moves moves;
  for (const std::string& file : table.FilePaths()) {
    std::string aside = stem + (file == path ? ".TMP" : base::ToUpper(base::ExtensionOf(file)));
    if (base::Files().Stat(aside)) return std::nullopt;  // It is some other table's.
    moves.emplace_back(file, std::move(aside));
  }
  return moves;
}

void Convert(const Moves& moves) {
  const auto& [path, aside] = moves.front();
  // Renaming would succeed under the feet of another user; this does not.
  runtime::TableFile::Open(path, TableAccess::kExclusive);
  std::size_t moved = 0;
  try {
    for (; moved < moves.size(); ++moved)
      base::Files().Rename(moves[moved].first, moves[moved].second);
    Table source(aside, TableAccess::kExclusive);
    runtime::CopyToOlderFormat(source, path);
    source.MakeTemporary();
  } catch (...) {
    while (moved-- > 0) base::Files().Rename(moves[moved].second, moves[moved].first);
    throw;
  }
}

}  // namespace

void MakeDbf2x(runtime::Runtime& runtime) {
  runtime::DataEnvironment& tables = runtime.tables().Current();
  const runtime::WorkArea* area = tables.SelectedArea();
  if (!area) return;
  const std::string path = area->path();
  const std::optional<Moves> moves = PlanMoves(*area->table());
  if (!moves) {
    runtime.screen().Wait("MakeDbf2x cannot convert " + path);
    return;
  }

  const runtime::UseOptions options{
      .alias = area->alias(),
      .access = area->IsExclusive() ? TableAccess::kExclusive : TableAccess::kShared,
      .again = true};
  const auto reopen = [&, order = area->order()] { tables.Use(path, options).SetOrder(order); };
  tables.Close(area->number());
  try {
    Convert(*moves);
  } catch (...) {
    reopen();
    throw;
  }
  reopen();
}

}  // namespace util
