#include "util/record_position.h"

#include "base/ascii.h"

namespace util {

runtime::RecordNumber RetTo(const runtime::DataEnvironment& tables, runtime::RecordNumber record,
                            std::optional<std::string_view> alias) {
  const runtime::WorkArea* selected = tables.SelectedArea();
  const std::string_view name = base::Trim(alias.value_or(""));
  runtime::WorkArea* area = name.empty() ? tables.SelectedArea() : tables.Find(name);
  if (area == nullptr) return 0;

  if (record < 1) {
    area->GoTop();
    if (!area->Bof()) area->Skip(-1);
  } else if (record > area->RecordCount()) {
    area->GoToEof();
  } else {
    area->GoTo(record);
  }
  return selected == nullptr ? 0 : selected->RecNo();
}

}  // namespace util
