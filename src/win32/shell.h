// Starting other programs. Failures throw Error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win32/handles.h"

namespace win32 {

// `argument` in double quotes, escaped so that a program reads it back as one unchanged argument.
std::string QuoteArgument(std::string_view argument);

// Starts a command line as it stands and returns the process. An empty `folder` is the current one.
UniqueHandle StartCommandLine(std::string command_line, const std::string& folder = {},
                              int show = SW_SHOWNORMAL);

// The same for a program and its arguments, each of which is quoted.
UniqueHandle StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder = {});

// Has the shell open a document or a web page with the program that the user has for it.
void ShellOpen(const std::string& target, HWND owner = nullptr);

// Has the shell start a program, which it finds also by a registered name such as "pbrush.exe",
// with one argument, which is quoted.
void ShellStart(const std::string& program, const std::string& argument,
                const std::string& folder = {});

}  // namespace win32
