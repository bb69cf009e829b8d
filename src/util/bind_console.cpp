#include "runtime/binding/bind.h"
#include "runtime/conversion.h"
#include "util/call_stack_text.h"
#include "util/console.h"
#include "util/library.h"
#include "util/message_box.h"

namespace util {
namespace {

using runtime::Runtime;
using runtime::Value;
using OptionalText = std::optional<std::string>;

Value ShowMessageBox(Runtime& runtime, const Value& message, std::optional<int> type,
                     const OptionalText& title) {
  return MessageBox(runtime, ToText(message, runtime.settings()), type.value_or(mbxok),
                    title.value_or(""));
}

int ShowNumberedBox(Runtime& runtime, std::string_view message, const Value& buttons,
                    const OptionalText& title) {
  if (buttons.is_text()) return MSGBOX(runtime, message, buttons.text(), title.value_or(""));
  return MSGBOX(runtime, message, buttons.is_number() ? buttons.integer() : mbxok,
                title.value_or(""));
}

void ReportError(Runtime& runtime, int number, const std::string& program, int line,
                 const std::string& message, const OptionalText& statement) {
  smallErr(runtime, {number, message, program, line, statement.value_or("")});
}

}  // namespace

void BindConsole(runtime::Library& library) {
  using runtime::Bind;
  using runtime::Scope;
  Bind(library, "MessageBox", &ShowMessageBox, Scope::kCallers);
  Bind(library, "MSGBOX", &ShowNumberedBox);
  Bind(library, "MsgBox2", &MsgBox2);
  Bind(library, "command", &command, Scope::kCallers);
  Bind(library, "smallErr", &ReportError);
  Bind(library, "dbgCallStack", &dbgCallStack, Scope::kCallers);
  Bind(library, "dbgRelProg", &dbgRelProg, Scope::kCallers);
}

}  // namespace util
