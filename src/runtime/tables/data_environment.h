#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tables/structure.h"
#include "runtime/tables/work_area.h"

namespace runtime {

struct Settings;

struct UseOptions {
  std::string alias = {};                  // Empty: the stem of the file's name.
  std::optional<TableAccess> access = {};  // Unset: as the settings say.
  bool again = false;                      // The table may be open in another area already.
  std::optional<int> area = {};            // Unset: the selected area. 0: the lowest free one.
};

// A set of numbered work areas, one of which is selected. Towards another data environment it
// behaves like another user: files are opened anew and locks hold against it.
//
// Aliases are case-blind and matched whole. Failures throw Error or base::FileError.
class DataEnvironment {
 public:
  static constexpr int kAreaCount = 225;

  explicit DataEnvironment(const Settings& settings) : settings_(settings) {}

  int selected() const { return selected_; }
  void Select(int area);  // 0 selects the lowest free area.
  void Select(std::string_view alias) { Select(Named(alias).number()); }
  int LowestFreeArea() const;

  // These answer null when there is no such table.
  WorkArea* Area(int area) const;
  WorkArea* Find(std::string_view alias) const;
  WorkArea* SelectedArea() const { return Area(selected_); }
  // These throw instead.
  WorkArea& Named(std::string_view alias) const;
  WorkArea& Current() const;

  // The full path of the table file `name` (".dbf" unless it has an extension), looked for in the
  // current folder and then along the search path.
  std::optional<std::string> FindTableFile(std::string_view name) const;

  // Each of these closes what the area held, opens the table on its first record, and leaves the
  // selection alone. A second opening has the access of the first.
  WorkArea& Use(std::string_view name, const UseOptions& options = {});
  // A new empty table in the lowest free area, whose files go when it is closed. A table
  // that had the alias is closed first.
  WorkArea& CreateTemporary(std::string_view alias, const std::vector<Field>& fields);

  void Close(int area);  // An empty area stays as it is.
  void CloseAll();

 private:
  WorkArea& Place(std::shared_ptr<Table> table, std::string_view alias, int area);
  int Resolve(int area) const;
  std::shared_ptr<Table> OpenTable(const std::string& path, const UseOptions& options) const;

  const Settings& settings_;
  std::array<std::unique_ptr<WorkArea>, kAreaCount> areas_;
  int selected_ = 1;
};

// Selects the area that is selected now once more when it goes out of scope.
class KeepSelection {
 public:
  explicit KeepSelection(DataEnvironment& tables) : tables_(tables), area_(tables.selected()) {}
  ~KeepSelection() { tables_.Select(area_); }
  KeepSelection(const KeepSelection&) = delete;
  KeepSelection& operator=(const KeepSelection&) = delete;

 private:
  DataEnvironment& tables_;
  int area_;
};

}  // namespace runtime
