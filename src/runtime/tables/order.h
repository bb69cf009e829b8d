#pragma once

#include <optional>

#include "runtime/tables/index/page.h"
#include "runtime/tables/row.h"

namespace runtime {

class Table;
class StructuralIndex;
struct Settings;

// The visible records of a table in the sequence of a tag (from 1), or in their own (tag 0).
// It remembers no position, so no change by anyone can leave it standing on something stale.
class Order {
 public:
  Order(Table& table, int tag, const Settings& settings);

  // The record after or before `from`. Without one, the first or the last of all.
  std::optional<Row> Next(const Row* from, bool forward) const;
  std::optional<Row> Seek(const Value& key) const;

 private:
  std::optional<Row> NextByNumber(const Row* from, bool forward) const;
  // The first visible record beyond `bound`, going up or down as far as the key `limit`.
  std::optional<Row> Walk(IndexEntry bound, bool up, const std::string& limit) const;
  bool IsVisible(const Row& row) const;

  Table& table_;
  StructuralIndex* index_;  // Null for the records' own order.
  std::size_t tag_;
  bool ascending_;
  const Settings& settings_;
};

}  // namespace runtime
