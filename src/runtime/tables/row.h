#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/tables/structure.h"
#include "runtime/value.h"

namespace runtime {

// A record as it is stored: the deleted mark, then the fields.
struct Row {
  static constexpr char kDeletedMark = '*';

  RecordNumber number = 0;  // 0 for a record that is in no table.
  std::string bytes;

  bool IsDeleted() const { return bytes.front() == kDeletedMark; }
};

// Field names, each with the value that it is to get.
using FieldValues = std::vector<std::pair<std::string, Value>>;

// What one write does to a record, in the order of the members.
struct RowChange {
  bool blank = false;
  std::optional<bool> deleted = {};
  FieldValues values = {};
};

}  // namespace runtime
