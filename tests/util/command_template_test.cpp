#include "util/command_template.h"

#include <gtest/gtest.h>

namespace util {
namespace {

TEST(CommandTemplate, IsFilledInOnePassAndCut) {
  struct Case {
    std::string text;
    std::vector<std::string> values;
    std::string expected;  // The program, "|" and the parameters.
  };
  const std::vector<Case> cases = {
      {R"(C:\My Tools\ed.exe)", {"a b"}, R"("C:\My Tools\ed.exe"|"a b")"},
      {"ed.exe", {}, R"(ed.exe|"")"},
      {R"("ed" /n)", {"a"}, R"("ed"|/n "a")"},
      {" ed %1 %2 ", {"a"}, "ed|a"},
      {"ed %2 %1 %0 %", {"%2", "%1"}, "ed|%1 %2 %0 %"},
      {R"("%1" "%2")", {R"(C:\dir\)", R"(C:\dir\)"}, R"("C:\dir\"|"C:\dir\\")"},
      {R"(ed "%1")", {R"(a" /delete "b)"}, R"(ed|"a\" /delete \"b")"},
      {R"(ed "dir\%1")", {R"(")"}, R"(ed|"dir\\\"")"},
      {R"(ed %1 "%2")", {R"(/a "b c")", "d"}, R"(ed|/a "b c" "d")"},
      {R"("%1" /open)", {R"(a" "b)"}, "refused"},
      {"run.cmd", {"%CMDCMDLINE:~-1% & del b"}, "refused"},
      {R"("%1" "%2")", {"%TEMP%/run.cmd", "a & b"}, R"("%TEMP%/run.cmd"|"a & b")"},
      {R"(run.BAT "%1")", {R"(a" & del "b)"}, "refused"},
      {R"("C:\Windows\cmd.exe" /c type "%1")", {R"(a" & del "b)"}, "refused"},
  };
  for (const auto& [text, values, expected] : cases) {
    const std::optional<ShellCommand> command = FillCommandTemplate(text, values);
    EXPECT_EQ(command ? command->program + '|' + command->parameters : "refused", expected);
  }
}

}  // namespace
}  // namespace util
