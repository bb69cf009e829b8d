#include <string>

#include "loader/win/launcher.h"
#include "win32/message_box.h"
#include "win32/module.h"

namespace {

// The launcher takes one parameter, in which blanks need no quotes.
std::string Parameter() {
  std::string parameter;
  for (const std::string& word : win32::ProgramArguments()) {
    parameter += (parameter.empty() ? "" : " ") + word;
  }
  return parameter;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Else Windows shows a box of its own for a damaged library or an empty drive.
  SetErrorMode(SEM_FAILCRITICALERRORS);
  try {
    loader::Launcher().Run(Parameter());
  } catch (const runtime::Quit&) {
    return 0;
  } catch (const std::exception& error) {
    win32::ShowUnhandledError(error);
    return 1;
  }
  return 0;
}
