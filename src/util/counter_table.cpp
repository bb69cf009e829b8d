/*
 * Keeps the last ID given out and the IDs free for reuse as rows of one shared table, found by
 * table, field and row type. TryLock must come first: through TryOpen it opens or rebuilds the
 * table, then notes the order in force and takes the file lock. TakeHole, LastId and SetLastId
 * find their rows through SeekRow, relying on that lock to keep other users out between a read and
 * the write after it. The destructor gives back the lock, the order and, if it was opened here,
 * the table.
 */
#include "util/counter_table.h"

#include "base/ascii.h"
#include "base/file_system.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/lock_retry.h"
#include "runtime/tables/table.h"
#include "runtime/tables/table_files.h"
#include "util/records.h"

namespace util {
namespace {

using runtime::FieldType;
using runtime::Table;

constexpr const char* kFileName = "NextID.DBW";
constexpr const char* kAlias = "NEXTID";
constexpr const char* kTag = "TblFldTyp";
// The layout and KeyPart share these widths. A search key padded to another width than the field
// would not match the index.
constexpr int kAliasWidth = 12;
constexpr int kFieldWidth = 20;

runtime::Layout CounterLayout() {
  return runtime::Layout::For({{"table", FieldType::kText, kAliasWidth},
                               {"field", FieldType::kText, kFieldWidth},
                               {"type", FieldType::kText, 10},
                               {"id", FieldType::kNumber, 10}},
                              runtime::TableFormat::kOlder);
}

// Checks what SeekRow depends on, a text column "field" and the tag, and not the whole layout.
bool IsFit(const Table& table) {
  const std::optional<std::size_t> field = table.layout().Find("field");
  if (!field || !table.layout().fields[*field].IsText()) return false;
  for (const runtime::TagDefinition& tag : table.Tags()) {
    if (base::EqualsIgnoreCase(tag.name, kTag)) return true;
  }
  return false;
}

void CreateTags(Table& table) {
  table.CreateTag({"Deleted", "DELETED()", "DELETED()"});
  // For table "orders", field "id" and type "MAX" the key is "ORDERS" padded to 12, a colon, "ID"
  // padded to 20, a colon and "MAX".
  table.CreateTag({kTag, R"(UPPER(table)+":"+UPPER(field)+":"+UPPER(type))"});
}

// Several users may come to this at once. Each holds the file for exclusive use from its look to
// its last write, so that nobody empties a counter that another has just made and used.
void MakeFit(const std::optional<std::string>& existing) {
  if (existing) {
    Table table(*existing, runtime::TableAccess::kExclusive);
    // Tested again under exclusive access, since another user may have rebuilt the table after
    // TryOpen closed it.
    if (IsFit(table)) return;
    table.Recreate(CounterLayout());
    CreateTags(table);
  } else {
    CreateTags(
        *runtime::CreateAndOpenTable(kFileName, CounterLayout(), base::OpenMode::kCreateNew));
  }
}

std::string KeyPart(std::string_view text, std::size_t width) {
  return base::PadRight(base::ToUpper(text.substr(0, width)), width) + ":";
}

}  // namespace

CounterTable::CounterTable(runtime::Runtime& runtime, std::string_view alias,
                           std::string_view field)
    : settings_(runtime.settings()),
      tables_(runtime.tables().Current()),
      alias_(alias),
      field_(field) {}

CounterTable::~CounterTable() {
  runtime::WorkArea* open = tables_.Find(kAlias);
  if (!open) return;
  try {
    if (locked_here_) open->UnlockFile();
    if (earlier_order_) open->SetOrder(*earlier_order_);
  } catch (const std::exception&) {
    opened_here_ = true;  // Closing it is the other way to be rid of the lock.
  }
  if (opened_here_) tables_.Close(open->number());
}

bool CounterTable::TryLock() {
  // TryOpen returns false while others are in the way, which makes RetryLock try again within the
  // settings.
  if (!runtime::RetryLock(settings_.lock_retry, [&] { return TryOpen(); })) return false;
  // Noted before SeekRow switches to the tag, and once, so that a second call does not record the
  // tag as the earlier order.
  if (!earlier_order_) earlier_order_ = area().order();
  // A lock that the application holds already is used as it is. Since locked_here_ stays unset,
  // the destructor leaves that lock in place.
  if (area().HoldsFileLock()) return true;
  locked_here_ = area().LockFile();
  return locked_here_;
}

std::optional<double> CounterTable::TakeHole() {
  if (!SeekRow("HOLE")) return std::nullopt;
  // Read before the deletion, while the row is still current.
  const double id = area().Get("id").number();
  area().Delete();
  return id;
}

std::optional<double> CounterTable::LastId() {
  if (!SeekRow("MAX")) return std::nullopt;
  return area().Get("id").number();
}

void CounterTable::SetLastId(double id) {
  if (SeekRow("MAX")) {
    area().Replace("id", id);
    return;
  }
  SalvageRecord(area(), settings_);
  // The first ID for this field needs a whole row, because later searches find it by table, field
  // and type.
  area().Change({.values = {{"table", alias_}, {"field", field_}, {"type", "MAX"}, {"id", id}}});
}

bool CounterTable::TryOpen() {
  const auto open = [&] {
    tables_.Use(
        kFileName,
        {.alias = kAlias, .access = runtime::TableAccess::kShared, .again = true, .area = 0});
    opened_here_ = true;
  };
  try {
    if (!tables_.Find(kAlias) && tables_.FindTableFile(kFileName)) open();
    if (const runtime::WorkArea* found = tables_.Find(kAlias)) {
      if (IsFit(*found->table())) return true;
      // Closed first, as this opening too would stand in the way of the exclusive one in MakeFit.
      tables_.Close(found->number());
    }
    MakeFit(tables_.FindTableFile(kFileName));
    open();
    return true;
  } catch (const base::FileError& error) {
    using Reason = base::FileError::Reason;
    // These two reasons mean that another user has the file or has just created it, so a later try
    // may succeed. Other errors would not pass by waiting.
    if (error.reason() != Reason::kInUse && error.reason() != Reason::kAlreadyExists) throw;
    return false;
  }
}

bool CounterTable::SeekRow(std::string_view type) {
  area().SetOrder(kTag);
  return area().Seek(KeyPart(alias_, kAliasWidth) + KeyPart(field_, kFieldWidth) +
                     std::string(type));
}

// Looked up each time, since the application's code runs while the table is in use.
runtime::WorkArea& CounterTable::area() const { return tables_.Named(kAlias); }

}  // namespace util
