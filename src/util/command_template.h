#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util {

struct ShellCommand {
  std::string program;  // With its quotes, when it has them.
  std::string parameters;
};

// Puts `values` in place of "%1" to "%9" and cuts the result into program and parameters. A
// template without "%1" is a program that takes the first value as its one argument.
//
// A value is never searched for placeholders, and one that stands between quotes stays there: its
// own quotes are escaped. Where that cannot be ensured there is no result: for a quote in the
// program's name, and for a quote or "%" that would go to a batch file or the command interpreter.
std::optional<ShellCommand> FillCommandTemplate(std::string_view command_template,
                                                const std::vector<std::string>& values);

}  // namespace util
