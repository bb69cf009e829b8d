#include "util/next_id.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "runtime/comparison.h"
#include "runtime/statements/statement.h"
#include "runtime/tables/data_environments.h"
#include "util/counter_table.h"
#include "util/message_box.h"
#include "util/records.h"

namespace util {
namespace {

using runtime::WorkArea;

// Thrown once the reason is known, so that the user reads it after the locks have been let go.
struct Refusal {
  NextIdFailure code;
  std::string message;
};

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

class IdRequest {
 public:
  IdRequest(runtime::Runtime& runtime, std::string_view alias, std::string_view field,
            std::string_view tag)
      : runtime_(runtime),
        tables_(runtime.tables().Current()),
        alias_(base::Trim(alias)),
        field_(base::Trim(field)),
        tag_(base::Trim(tag)) {}

  double Fulfil(std::string_view start_routine) {
    CheckArguments();
    const base::ScopedValue patience(runtime_.settings().lock_retry,
                                     {10, runtime::LockRetry::Unit::kSeconds});
    const base::ScopedValue hide_deleted(runtime_.settings().hide_deleted, true);
    const double id = TakeId(start_routine);
    runtime_.screen().ClearWaitWindow();
    WorkArea* selected = tables_.SelectedArea();
    if (selected && TextEquals(selected->alias(), base::ToUpper(alias_), runtime_.settings())) {
      selected->LockRecord();
    }
    return id;
  }

 private:
  void CheckArguments() const {
    const std::string bad = "Bad Calling Parameters; ";
    using enum NextIdFailure;
    if (field_.empty()) throw Refusal{kMissingArgument, bad + "Field Name Not Specified"};
    if (alias_.empty()) throw Refusal{kMissingArgument, bad + "Alias Not Specified"};
    const WorkArea* table = tables_.Find(alias_);
    if (!table) throw Refusal{kAliasNotOpen, bad + "Alias " + Quoted(alias_) + " does not exist"};
    const runtime::Field* field = table->FindField(field_);
    if (!field || !field->IsNumeric()) {
      throw Refusal{kFieldNotNumeric, bad + "Field " + Quoted(alias_ + "." + field_) +
                                          " does not exist or is not Numeric"};
    }
  }

  double TakeId(std::string_view start_routine) {
    const runtime::KeepSelection keep_selection(tables_);
    CounterTable counter(runtime_, alias_, field_);
    Lock(counter);
    CloseSecondOpening();
    const base::ScopeExit close_second_opening([&] { CloseSecondOpening(); });

    // The ID after a hole that proves to be taken may be in another user's hands already, so such a
    // hole is just dropped. Only the counter's own IDs are counted up from.
    while (const std::optional<double> hole = counter.TakeHole()) {
      if (FirstFreeFrom(*hole) == *hole) return *hole;
    }
    const std::optional<double> last = counter.LastId();
    const double id = FirstFreeFrom(last ? *last + 1 : FirstId(start_routine));
    counter.SetLastId(id);
    return id;
  }

  void Lock(CounterTable& counter) const {
    const std::string question = "Table " + Quoted(alias_) + " is in use by another\r\nTry again?";
    while (!counter.TryLock()) {
      if (runtime_.screen().ShowMessageBox(question, mbxyesno, "Cannot Lock Table") != mbryes) {
        throw Refusal{NextIdFailure::kCounterNotLockable, "Cannot Lock Record"};
      }
    }
  }

  double FirstId(std::string_view routine) {
    routine = base::Trim(routine);
    if (!routine.empty()) {
      tables_.Select(alias_);
      return (runtime::IsValidName(routine) ? runtime_.Call(routine) : Evaluate(runtime_, routine))
          .number();
    }
    double highest = 0;
    ForEachId(SecondOpening(NextIdFailure::kNoSecondOpeningToCount),
              [&](double id) { highest = std::max(highest, id); });
    return std::floor(highest) + 1;
  }

  double FirstFreeFrom(double first) {
    WorkArea& table = SecondOpening(NextIdFailure::kNoSecondOpeningToCheck);
    std::set<double> taken;
    if (tag_.empty()) {
      ForEachId(table, [&](double id) {
        if (id >= first) taken.insert(id);
      });
    }
    table.SetOrder(tag_);
    double id = first;
    while (tag_.empty() ? taken.contains(id) : table.Seek(id)) {
      if (id + 1 == id) throw runtime::Error(runtime::ErrorCode::kValueOverflow, "No ID is left.");
      ++id;
    }
    if (id != first && runtime_.InDebugMode()) {
      runtime_.screen().ShowWaitWindow("NextID failed to locate a unique ID.");
      runtime_.screen().StopInDebugger();
    }
    return id;
  }

  template <typename Visit>
  void ForEachId(WorkArea& table, Visit visit) const {
    table.SetOrder(0);
    for (table.GoTop(); !table.Eof(); table.Skip()) {
      const runtime::Value id = table.Get(field_);
      if (!id.is_null()) visit(id.number());
    }
  }

  WorkArea& SecondOpening(NextIdFailure failure) {
    try {
      if (!tables_.Find(kSecondOpeningAlias)) UseAgain(runtime_, alias_);
      return tables_.Named(kSecondOpeningAlias);
    } catch (const runtime::Error&) {
      throw Refusal{failure, "Unable to " + Quoted("USE " + alias_ + " AGAIN")};
    }
  }

  void CloseSecondOpening() {
    if (const WorkArea* open = tables_.Find(kSecondOpeningAlias)) tables_.Close(open->number());
  }

  runtime::Runtime& runtime_;
  runtime::DataEnvironment& tables_;
  std::string alias_;
  std::string field_;
  std::string tag_;
};

}  // namespace

double NextID(runtime::Runtime& runtime, std::string_view alias, std::string_view field,
              std::string_view tag, std::string_view start_routine) {
  try {
    return IdRequest(runtime, alias, field, tag).Fulfil(start_routine);
  } catch (const Refusal& refusal) {
    runtime.screen().Wait("NextID: " + refusal.message);
    return static_cast<int>(refusal.code);
  }
}

}  // namespace util
