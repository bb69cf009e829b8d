/*
 * Binds the functions that ask about work areas, move in them and lock them. A call looks up the
 * current data environment afresh and settles its area argument through AreaMeant, so nothing is
 * remembered here between calls. Functions bound as questions answer for an empty area with a
 * default value, while those that go straight to RequiredArea throw.
 */
#include "runtime/tables/table_functions.h"

#include <utility>

#include "base/scope_guard.h"
#include "runtime/binding/class_binder.h"
#include "runtime/tables/data_environments.h"

namespace runtime {
namespace {

WorkArea& RequiredArea(Runtime& runtime, const Value& argument) {
  const DataEnvironment& tables = runtime.tables().Current();
  // An alias goes to Named, which returns a reference and so cannot answer with none. Only an
  // empty area given by number, or an empty selected one, reaches the error below.
  if (argument.is_text()) return tables.Named(argument.text());
  if (WorkArea* area = AreaMeant(tables, argument)) return *area;
  throw Error(ErrorCode::kNoTableOpen, "No table is open in the work area.");
}

// Binds `name([area])`. An empty area gives the empty value of the function's type.
template <typename Question>
void BindQuestion(Library& library, std::string_view name, Question question) {
  Bind(library, name, [question](Runtime& runtime, const Value& argument) {
    using Answer = std::remove_cvref_t<std::invoke_result_t<Question, WorkArea&>>;
    // An unknown alias does not count as an empty area: it goes on to RequiredArea, while the
    // number of an empty area gives the default.
    const bool empty = !argument.is_text() && !AreaMeant(runtime.tables().Current(), argument);
    // Answer has no reference or const, so alias() comes back as a copied string, and the default
    // is an empty text, 0 or false.
    return empty ? Answer() : std::invoke(question, RequiredArea(runtime, argument));
  });
}

// Binds `name([area])`, for which an empty area is an error.
template <typename Action>
void BindAction(Library& library, std::string_view name, Action action) {
  Bind(library, name, [action](Runtime& runtime, const Value& argument) {
    return std::invoke(action, RequiredArea(runtime, argument));
  });
}

template <typename Items>
std::string NameAt(const Items& items, int number) {
  // With three items, 3 gives items[2], while 0 and 4 give an empty text. Order relies on this,
  // since order 0 has no tag.
  if (number < 1 || std::cmp_greater(number, items.size())) return {};
  return items[static_cast<std::size_t>(number) - 1].name;
}

bool Seek(Runtime& runtime, const Value& key, const Value& where, std::optional<std::string> tag) {
  WorkArea& area = RequiredArea(runtime, where);
  // The old order is copied before the change and put back on every way out, also when the tag is
  // unknown. SetOrder does not move, so the record found stays current.
  const base::ScopeExit restore_order([&area, order = area.order()] { area.SetOrder(order); });
  if (tag) area.SetOrder(*tag);
  return area.Seek(key);
}

int AreaNumber(Runtime& runtime, std::optional<std::string> alias) {
  const DataEnvironment& tables = runtime.tables().Current();
  if (!alias) return tables.selected();
  const WorkArea* area = tables.Find(*alias);
  // An unknown alias gives 0 instead of an error.
  return area ? area->number() : 0;
}

class DataEnvironmentObject : public PrivateDataEnvironment {
 public:
  // Lets the class be made from the Runtime that BindClass passes, since the base wants its
  // tables.
  explicit DataEnvironmentObject(Runtime& runtime) : PrivateDataEnvironment(runtime.tables()) {}
};

}  // namespace

WorkArea* AreaMeant(const DataEnvironment& tables, const Value& argument) {
  // A missing argument arrives as a logical false and so means the selected area, as does a null
  // or a date. A number is cut toward zero, so 2.9 means area 2.
  if (argument.is_text()) return tables.Find(argument.text());
  return argument.is_number() ? tables.Area(argument.integer()) : tables.SelectedArea();
}

void BindTableFunctions(Library& library) {
  Bind(library, "Select", &AreaNumber);
  Bind(library, "Used", [](Runtime& runtime, const Value& area) {
    return AreaMeant(runtime.tables().Current(), area) != nullptr;
  });
  BindQuestion(library, "Alias", &WorkArea::alias);
  BindQuestion(library, "Dbf", &WorkArea::path);
  BindQuestion(library, "IsExclusive", &WorkArea::IsExclusive);

  BindQuestion(library, "FCount", [](WorkArea& area) { return area.fields().size(); });
  Bind(library, "Field", [](Runtime& runtime, int number, const Value& area) {
    // A number out of range gives an empty text, but an empty area throws.
    return NameAt(RequiredArea(runtime, area).fields(), number);
  });
  BindQuestion(library, "TagCount", [](WorkArea& area) { return area.Tags().size(); });
  Bind(library, "Tag", [](Runtime& runtime, int number, const Value& area) {
    return NameAt(RequiredArea(runtime, area).Tags(), number);
  });
  BindQuestion(library, "Order", [](WorkArea& area) { return NameAt(area.Tags(), area.order()); });

  // With no table in the area these answer 0 or false, and that includes Eof.
  BindQuestion(library, "RecCount", &WorkArea::RecordCount);
  BindQuestion(library, "RecNo", &WorkArea::RecNo);
  BindQuestion(library, "Bof", &WorkArea::Bof);
  BindQuestion(library, "Eof", &WorkArea::Eof);
  BindQuestion(library, "Found", &WorkArea::Found);
  BindQuestion(library, "Deleted", &WorkArea::IsDeleted);
  Bind(library, "Seek", &Seek);
  BindAction(library, "Recall", &WorkArea::Recall);

  BindAction(library, "RLock", &WorkArea::LockRecord);
  BindAction(library, "FLock", &WorkArea::LockFile);
  BindAction(library, "Unlock", &WorkArea::UnlockAll);
  BindQuestion(library, "IsRLocked", &WorkArea::HoldsRecordLock);
  BindQuestion(library, "IsFLocked", &WorkArea::HoldsFileLock);

  BindClass<DataEnvironmentObject, Runtime&>(library, "DataEnvironment")
      .Property("number", &PrivateDataEnvironment::number);
}

}  // namespace runtime
