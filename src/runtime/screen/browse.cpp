#include "runtime/screen/browse.h"

#include <algorithm>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/runtime.h"
#include "runtime/tables/work_area.h"

namespace runtime {
namespace {

constexpr int kWidestColumn = 40;

int ColumnCharacters(const Field& field) {
  if (field.IsMemo()) return kWidestColumn;
  if (field.IsText()) return std::min(field.width, kWidestColumn);
  return field.type == FieldType::kDateTime ? 19 : std::max(field.width, 10);
}

std::string CellText(const Field& field, const Value& value, const Settings& settings) {
  if (value.is_number() && field.decimals > 0) {
    return std::string(base::TrimLeft(NumberToText(value.number(), kWidestColumn, field.decimals)));
  }
  std::string text(base::TrimRight(ToText(value, settings)).substr(0, 255));
  std::replace_if(text.begin(), text.end(), [](unsigned char c) { return c < ' '; }, ' ');
  return text;
}

std::vector<std::string> RowTexts(const WorkArea& area, const Settings& settings) {
  std::vector<std::string> cells = {(area.IsDeleted() ? "*" : "") + std::to_string(area.RecNo())};
  for (const Field& field : area.fields()) {
    cells.push_back(CellText(field, area.Get(field.name), settings));
  }
  return cells;
}

}  // namespace

void BrowseTable(Runtime& runtime, WorkArea& area) {
  const RecordNumber before = area.Eof() ? 0 : area.RecNo();
  std::vector<RecordNumber> records;
  for (area.GoTop(); !area.Eof(); area.Skip()) records.push_back(area.RecNo());

  BrowseView view{.title = area.alias(), .row_count = static_cast<int>(records.size())};
  view.columns.push_back({.heading = "Record", .characters = 8, .right_aligned = true});
  for (const Field& field : area.fields()) {
    view.columns.push_back({field.name, ColumnCharacters(field), field.IsNumeric()});
  }
  view.row = [&](int row) {
    area.GoTo(records.at(static_cast<std::size_t>(row)));
    return RowTexts(area, runtime.settings());
  };
  runtime.screen().Browse(view);

  if (before != 0) return area.GoTo(before);
  area.GoToEof();
}

}  // namespace runtime
