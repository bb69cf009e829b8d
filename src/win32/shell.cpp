/*
 * Starts programs in two ways. StartProgram quotes its parts into one command line for
 * StartCommandLine, which creates the process directly and hands its handle to the caller.
 * ShellOpen and ShellStart leave the search for the program to the shell and return no handle.
 * Each way ends in Check, with a message that names what was to be started.
 */
#include "win32/shell.h"

#include <shellapi.h>

#include "win32/error.h"

namespace win32 {

std::string QuoteArgument(std::string_view argument) {
  // Backslashes are literal except in front of a double quote, where each pair stands for one.
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char c : argument) {
    // Doubles the backslashes just before the quote and adds one to escape it: a\"b becomes a\\\"b
    // inside the quotes.
    if (c == '"') quoted.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  return quoted.append(backslashes, '\\') + '"';
}

UniqueHandle StartCommandLine(std::string command_line, const std::string& folder, int show) {
  STARTUPINFOA startup = {.cb = sizeof startup,
                          .dwFlags = STARTF_USESHOWWINDOW,
                          .wShowWindow = static_cast<WORD>(show)};
  PROCESS_INFORMATION started = {};
  // Built before the call, so that no allocation for it comes between a failure and Check and
  // disturbs the thread's last error.
  const std::string action = "Cannot start " + command_line;
  Check(CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.empty() ? nullptr : folder.c_str(), &startup, &started),
        action);
  // Closing the handle does not end the thread; only the process handle is passed on.
  CloseHandle(started.hThread);
  return UniqueHandle(started.hProcess);
}

UniqueHandle StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder) {
  // With no separate program name given to CreateProcessA, the first word names the program, so a
  // path with spaces needs the quotes.
  std::string command_line = QuoteArgument(program);
  for (const std::string& argument : arguments) command_line += ' ' + QuoteArgument(argument);
  return StartCommandLine(std::move(command_line), folder);
}

void ShellOpen(const std::string& target, HWND owner) {
  // SEE_MASK_FLAG_NO_UI keeps the shell from showing its own error box, so a failure is told once,
  // by Check.
  SHELLEXECUTEINFOA request = {.cbSize = sizeof request,
                               .fMask = SEE_MASK_FLAG_NO_UI,
                               .hwnd = owner,
                               .lpVerb = "open",
                               .lpFile = target.c_str(),
                               .nShow = SW_SHOWNORMAL};
  const std::string action = "Cannot open \"" + target + "\"";
  Check(ShellExecuteExA(&request), action);
}

void ShellStart(const std::string& program, const std::string& argument,
                const std::string& folder) {
  const std::string parameters = QuoteArgument(argument);
  SHELLEXECUTEINFOA request = {.cbSize = sizeof request,
                               .fMask = SEE_MASK_FLAG_NO_UI,
                               .lpFile = program.c_str(),
                               .lpParameters = parameters.c_str(),
                               .lpDirectory = folder.empty() ? nullptr : folder.c_str(),
                               .nShow = SW_SHOWNORMAL};
  const std::string action = "Cannot start " + program;
  Check(ShellExecuteExA(&request), action);
}

}  // namespace win32
