// Lets a system test call the utility library by name. It runs each line of its input as a
// statement and answers with one line: what the statement printed, in hexadecimal.
//
// Started with arguments, it instead writes them to ARGUMENTS.TXT in the current folder.
#include <iostream>
#include <utility>

#include "base/ascii.h"
#include "base/whole_file.h"
#include "runtime/statements/statement.h"
#include "support/scripted_screen.h"
#include "util/win/windows_library.h"
#include "win32/module.h"

int main() {
  std::string arguments;
  for (const std::string& argument : win32::ProgramArguments()) arguments += argument + '\n';
  if (!arguments.empty()) {
    base::ReplaceWholeFile("ARGUMENTS.TXT", arguments);
    return 0;
  }

  support::ScriptedScreen screen;
  runtime::Runtime runtime(screen);
  util::Util(runtime);
  screen.keyboard().Type(runtime::kEscapeKey);  // For the first routine that looks for a key.
  for (std::string statement; std::getline(std::cin, statement);) {
    try {
      runtime::Execute(runtime, statement);
    } catch (const std::exception& failure) {
      screen.Print(std::string("Failed: ") + failure.what());
    }
    std::cout << base::ToHex(std::exchange(screen.output, {})) << '\n' << std::flush;
  }
}
