#include "base/ascii.h"
#include "runtime/binding/bind.h"
#include "runtime/statements/statement.h"
#include "util/data_files.h"
#include "util/full_view.h"
#include "util/library.h"
#include "util/next_id.h"
#include "util/older_format.h"
#include "util/records.h"
#include "util/work_tables.h"

namespace util {
namespace {

using runtime::Runtime;
using runtime::Value;
using OptionalText = std::optional<std::string>;

bool ExistIn(std::string_view text, runtime::Arguments candidates) {
  return std::any_of(candidates.begin(), candidates.end(), [&](const Value& candidate) {
    return candidate.is_text() && !candidate.text().empty() &&
           base::Contains(text, candidate.text());
  });
}

// The statements answer through the variable `execReturn`.
Value exec(Runtime& runtime, runtime::Arguments statements) {
  runtime.variables().SetPrivate("execReturn", true);
  for (const Value& statement : statements) {
    if (IsEmpty(statement)) continue;
    runtime.Attempt(statement.text(), [&] { Execute(runtime, statement.text()); });
  }
  return runtime.variables().Get("execReturn");
}

}  // namespace

void BindTables(runtime::Library& library) {
  Bind(library, "Exist", &Exist);
  Bind(library, "ExistIn", &ExistIn);
  Bind(library, "FileSize", &FileSize);
  Bind(library, "GetFileSize", &GetFileSize);
  Bind(library, "SafeDel", &SafeDel);
  Bind(library, "IsDBF", &IsDBF);
  Bind(library, "HasCDX", &HasCDX);
  Bind(library, "RemCDX", &RemCDX);

  Bind(library, "UnqTMP", &UnqTMP);
  Bind(library, "GetDBW", &GetDBW);
  Bind(library, "CloseDBW", &CloseDBW);
  Bind(library, "MakeDbf2x", &MakeDbf2x);
  Bind(library, "FullView", [](Runtime& runtime, const OptionalText& name, const Value& retain) {
    return FullView(runtime, name.value_or(""), retain.is_true());
  });

  Bind(library, "SalvageRec", &SalvageRec);
  Bind(library, "UseAgain", &UseAgain);
  Bind(library, "IsTag", &IsTag);
  Bind(library, "TagNum", &TagNum);
  Bind(library, "IsLocked", &IsLocked);
  Bind(library, "exec", &exec);
  Bind(library, "NextID",
       [](Runtime& runtime, const OptionalText& alias, const OptionalText& field,
          const OptionalText& tag, const OptionalText& start_routine) {
         return NextID(runtime, alias.value_or(""), field.value_or(""), tag.value_or(""),
                       start_routine.value_or(""));
       });
}

}  // namespace util
