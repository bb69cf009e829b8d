/*
 * Finds the visible record next to a given one, or the first that matches a key, by record number
 * or along an index tag. For a tag, Next and Seek choose a starting bound, a direction and a
 * limit, and Walk steps through the tree from there, passing over hidden records. The latch is
 * held for the whole search, and the table's own calls take it again inside.
 */
#include "runtime/tables/order.h"

#include <limits>
#include <utility>

#include "runtime/error.h"
#include "runtime/settings.h"
#include "runtime/tables/table.h"

namespace runtime {
namespace {

constexpr std::uint32_t kAfterEveryRecord = std::numeric_limits<std::uint32_t>::max();

}  // namespace

// For tag 0 the subtraction wraps round, but tag_ is used only where index_ is set. A tag number
// past the last one makes at() throw.
Order::Order(Table& table, int tag, const Settings& settings)
    : table_(table),
      index_(tag > 0 ? table.index() : nullptr),
      tag_(static_cast<std::size_t>(tag) - 1),
      ascending_(!index_ || !index_->tags().at(tag_).definition.descending),
      settings_(settings) {}

std::optional<Row> Order::Next(const Row* from, bool forward) const {
  const TableLocks::Latch latch(table_.locks());
  if (!index_) return NextByNumber(from, forward);
  // Forward along a descending tag means down the tree, and backward means up.
  const bool up = forward == ascending_;
  const IndexEntry lowest;
  const IndexEntry highest{std::string(kMaxKeyLength, '\xFF'), kAfterEveryRecord};
  const IndexEntry& start = up ? lowest : highest;
  return Walk(from ? index_->PlaceOf(tag_, *from) : start, up, (up ? highest : lowest).key);
}

std::optional<Row> Order::Seek(const Value& key) const {
  if (!index_) {
    throw Error(ErrorCode::kTagNotFound, "Table " + table_.path() + " has no order set.");
  }
  const std::optional<KeyRange> range = index_->Format(tag_).Matching(key, settings_.exact);
  if (!range) return std::nullopt;
  const TableLocks::Latch latch(table_.locks());
  return ascending_ ? Walk({range->low, 0}, true, range->high)
                    : Walk({range->high, kAfterEveryRecord}, false, range->low);
}

std::optional<Row> Order::NextByNumber(const Row* from, bool forward) const {
  const RecordNumber count = table_.Count();
  const RecordNumber step = forward ? 1 : -1;
  const RecordNumber start = forward ? 1 : count;
  // In an empty table the start is 1 going forward and 0 going back, and neither enters the loop.
  for (RecordNumber n = from ? from->number + step : start; n >= 1 && n <= count; n += step) {
    Row row = table_.Read(n);
    if (IsVisible(row)) return row;
  }
  return std::nullopt;
}

std::optional<Row> Order::Walk(IndexEntry bound, bool up, const std::string& limit) const {
  const IndexTree tree = index_->Tree(tag_);
  while (true) {
    // FirstNotBefore could answer the bound itself, so the way up starts one record number later.
    // kAfterEveryRecord is a bound only on the way down, so it is never incremented past its
    // range.
    if (up) ++bound.record;
    std::optional<IndexEntry> entry = up ? tree.FirstNotBefore(bound) : tree.LastBefore(bound);
    if (!entry || (up ? entry->key > limit : entry->key < limit)) return std::nullopt;
    Row row = index_->RowOf(tag_, *entry);
    if (IsVisible(row)) return row;
    bound = std::move(*entry);
  }
}

bool Order::IsVisible(const Row& row) const { return !settings_.hide_deleted || !row.IsDeleted(); }

}  // namespace runtime
