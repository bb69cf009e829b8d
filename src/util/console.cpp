#include "util/console.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/scope_guard.h"
#include "runtime/object.h"
#include "runtime/statements/statement.h"
#include "util/console_history.h"
#include "util/console_panels.h"

namespace util {
namespace {

using runtime::Runtime;

constexpr std::string_view kBadCommand = "Ooops!!  Bad command!";
// A private variable of the console, which `smallErr` finds from however deep it is called.
constexpr std::string_view kCurrentLine = "_consoleline";

// The console's window while it is open, for `smallErr` likewise.
const runtime::ConsoleWindow* open_window = nullptr;

void CallIfProvided(Runtime& runtime, std::string_view procedure) {
  if (!runtime.library().HasProcedure(procedure)) return;
  runtime.Attempt("DO " + std::string(procedure), [&] { runtime.Call(procedure); });
}

// Puts the application's windows, keys and error handler aside for as long as it lives.
class Takeover {
 public:
  explicit Takeover(Runtime& runtime)
      : runtime_(runtime),
        windows_(runtime.screen().VisibleWindows()),
        handler_(runtime.SetErrorHandler([&runtime](const runtime::ErrorReport& report) {
          smallErr(runtime, report);
          return runtime::ErrorAction::kIgnore;
        })) {
    constexpr std::size_t kMostWindows = 30;
    for (const std::string& name : windows_) runtime.screen().ShowNamedWindow(name, false);
    windows_.resize(std::min(windows_.size(), kMostWindows));

    runtime::Keyboard& keyboard = runtime.keyboard();
    keyboard.SaveBindings();
    keyboard.ClearBindings();
    if (runtime.InDebugMode()) {
      keyboard.Bind("F12", [&runtime] { CallIfProvided(runtime, "die"); });
      keyboard.Bind("F11", [&keyboard] { keyboard.Unbind(runtime::kEnterKey); });
    }
  }
  Takeover(const Takeover&) = delete;
  Takeover& operator=(const Takeover&) = delete;

  ~Takeover() {
    runtime_.SetErrorHandler(std::move(handler_));
    std::for_each(windows_.rbegin(), windows_.rend(),
                  [&](const std::string& name) { runtime_.screen().ActivateWindow(name); });
    runtime_.keyboard().RestoreBindings();
    runtime_.keyboard().Bind("ALT+F2", [&runtime = runtime_] { command(runtime); });
  }

 private:
  Runtime& runtime_;
  std::vector<std::string> windows_;
  runtime::ErrorHandler handler_;
};

void Log(Runtime& runtime, const std::string& line) {
  const runtime::Value* variable = runtime.variables().Find("oApp");
  if (variable == nullptr || !variable->is_object()) return;
  runtime.Attempt("oApp.Log()", [application = variable->object(), &line] {
    std::vector<runtime::Value> arguments = {"USER COMMAND", line};
    if (application->HasMethod("Log")) application->CallMethod("Log", arguments);
  });
}

void RaiseFlag(Runtime& runtime, std::string_view name) {
  if (runtime::Value* flag = runtime.variables().Find(name)) {
    *flag = true;
  } else {
    runtime.variables().SetPublic(name, true);
  }
}

// Acts on a line that begins with a leaving word; false for any other.
bool Leaves(Runtime& runtime, std::string_view line) {
  const auto begins = [&](std::string_view word) { return base::StartsWithIgnoreCase(line, word); };
  if (begins("QUIT")) throw runtime::Quit();
  if (begins("RESUME")) {
    RaiseFlag(runtime, "resume");
  } else if (begins("RETRY")) {
    RaiseFlag(runtime, "retry");
  } else if (begins("DEBUG")) {
    runtime.screen().StopInDebugger();
  } else {
    return begins("EXIT");
  }
  return true;
}

void Run(Runtime& runtime, const std::string& line) {
  std::string complaint;
  try {
    return runtime::Execute(runtime, line);
  } catch (const std::exception& failure) {
    complaint = "\rError=" + std::to_string(runtime::ErrorNumber(failure)) +
                "\rMsg=" + failure.what() + "\rSource=" + line;
  }
  runtime.screen().Wait(std::string(kBadCommand) + complaint);
}

// True when the user left by a word, false when the window was closed.
bool Converse(Runtime& runtime) {
  const runtime::ProgramScope scope(runtime, "command");
  const Takeover takeover(runtime);
  const auto window = runtime.screen().OpenConsoleWindow("Enter Commands");
  const base::ScopeExit forget_window(
      [outer = std::exchange(open_window, window.get())] { open_window = outer; });
  ConsoleHistory history("* Type EXIT to return");
  for (;;) {
    window->ShowPanels(ConsolePanels(runtime));
    const std::optional<std::string> typed = history.ReadLine(*window);
    runtime.screen().ClearWaitWindow();
    if (!typed) return false;

    const std::string line(base::Trim(*typed));
    runtime.variables().SetPrivate(kCurrentLine, line);
    Log(runtime, line);
    if (Leaves(runtime, line)) return true;
    Run(runtime, line);
  }
}

}  // namespace

void command(Runtime& runtime) {
  if (runtime.variables().Find("debug") == nullptr) runtime.variables().SetPublic("debug", false);
  if (Converse(runtime)) CallIfProvided(runtime, "OnError");
}

void smallErr(Runtime& runtime, const runtime::ErrorReport& report) {
  const runtime::Value* line = runtime.variables().Find(kCurrentLine);
  const bool has_line = line != nullptr && line->is_text();
  const auto [row, rows] = open_window != nullptr
                               ? std::pair(open_window->InputRow(), open_window->Rows())
                               : std::pair(0, 0);
  runtime.screen().ShowWaitWindow(
      std::string(kBadCommand) + "\rError=" + std::to_string(report.number) +
      "\rProgram=" + report.program + "\rLine=" + std::to_string(report.line) +
      "\rMsg=" + report.message + "\rSource=" + (has_line ? line->text() : "") + '\r' +
      std::to_string(row) + ':' + std::to_string(rows));
  runtime.screen().PollKey();
}

}  // namespace util
