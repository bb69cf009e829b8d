#include "runtime/binding/bind.h"
#include "runtime/conversion.h"
#include "util/win/input_state.h"
#include "util/win/processes.h"
#include "util/win/shell.h"
#include "util/win/window_lookup.h"
#include "util/win/windows_library.h"

namespace util {

void BindProcesses(runtime::Library& library) {
  using runtime::Bind;
  using runtime::Value;
  using OptionalText = const std::optional<std::string>&;

  Bind(library, "Delay", &Delay);
  Bind(library, "ShellExec",
       [](const std::string& file, OptionalText folder, OptionalText operation,
          OptionalText parameters) {
         return ShellExec(file, folder.value_or(""), operation.value_or("Open"),
                          parameters.value_or(""));
       });
  Bind(library, "LaunchAssociatedFile", &LaunchAssociatedFile);
  Bind(library, "RunExitCode",
       [](runtime::Screen& screen, const std::string& program, OptionalText folder,
          OptionalText arguments) {
         return RunExitCode(screen, program, folder.value_or(""), arguments.value_or(""));
       });
  Bind(library, "getStartupInfo", &getStartupInfo);
  Bind(library, "ExecWithPrms",
       [](const runtime::Settings& settings, std::string_view command_template, OptionalText folder,
          runtime::Arguments values) {
         std::vector<std::string> texts;
         for (const Value& value : values) texts.push_back(runtime::ToText(value, settings));
         return ExecWithPrms(command_template, folder.value_or(""), texts);
       });
  Bind(library, "ExpEnvStr", [](const std::string& text, std::optional<int> length) {
    return ExpEnvStr(text, length.value_or(kDefaultExpansionLength));
  });
  Bind(library, "WinErrMsg", &WinErrMsg);

  Bind(library, "FindWindow", &FindWindow);
  Bind(library, "FindAppWindow", [](runtime::Screen& screen, OptionalText title) {
    return FindAppWindow(screen, title.value_or(""));
  });
  Bind(library, "BringWindowToTop", [](const Value& window) {
    if (window.is_text()) return BringWindowToTop(FindWindow(window.text()));
    return window.is_number() ? BringWindowToTop(window.integer()) : 0;
  });
  Bind(library, "ShiftKeyStates", &ShiftKeyStates);
}

}  // namespace util
