#include "util/console.h"

#include <gmock/gmock.h>

#include "runtime/binding/bind.h"
#include "runtime/tables/data_environments.h"
#include "support/temp_folder.h"
#include "util/routine_fixture.h"

namespace util {
namespace {

using testing::ElementsAre;

class ConsoleTest : public RoutineFixture {
 protected:
  void Type(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) screen_.console_input.push_back({"ENTER", line});
    command(runtime_);
  }
};

TEST_F(ConsoleTest, RunsAndLogsLinesUntilALeavingWord) {
  std::vector<std::string> log;
  const auto application = std::make_shared<runtime::Object>();
  application->AddMethod("log", [&](runtime::Arguments arguments) {
    return log.emplace_back(arguments[0].text() + ":" + arguments[1].text());
  });
  Set("oApp", runtime::ObjectPtr(application));

  Type({" ? debug ", "? 1 / 0", "exit now", "? 'never'"});
  EXPECT_EQ(screen_.output, "\n.F.");
  EXPECT_THAT(log,
              ElementsAre("USER COMMAND:? debug", "USER COMMAND:? 1 / 0", "USER COMMAND:exit now"));
  EXPECT_THAT(
      screen_.wait_texts,
      ElementsAre("Ooops!!  Bad command!\rError=105\rMsg=Division by zero.\rSource=? 1 / 0"));
}

TEST_F(ConsoleTest, LeavingWordsHaveTheirEffects) {
  const runtime::ProgramScope handler(runtime_, "handler");
  runtime_.variables().SetPrivate("retry", false);
  Type({"Retry"});
  Type({"resume"});
  Type({"DEBUG"});
  Expect({{"retry AND resume", true}});
  EXPECT_EQ(screen_.debugger_stops, 1);
  EXPECT_THROW(Type({"quit"}), runtime::Quit);
}

TEST_F(ConsoleTest, KeysMoveThroughTheHistory) {
  screen_.console_input = {{"ENTER", "* one"},  {"ENTER", "* two"}, {"UP", "draft"},
                           {"UP", "* two"},     {"PGDN", "* one"},  {"UP", "draft"},
                           {"ENTER", "* two!"}, {"UP", ""},         {"UP", "* two!"},
                           {"ESC", "* two"},    {" ", "WW "},       {" ", "WAIT WINDOW ww "}};
  command(runtime_);
  EXPECT_THAT(screen_.console_lines,
              ElementsAre("* Type EXIT to return", "", "", "* two", "* one", "draft", "* two", "",
                          "* two!", "* two", "", "WAIT WINDOW ", "WAIT WINDOW ww "));
}

TEST_F(ConsoleTest, PutsTheApplicationAsideAndBack) {
  screen_.windows = {{"back", true}, {"front", true}, {"hidden", false}};
  screen_.active_window = "front";
  runtime_.keyboard().Bind("F5", [] {});
  Set("debug", true);
  std::string events;
  runtime::Bind(runtime_.library(), "die", [&] { events += "die "; });
  runtime::Bind(runtime_.library(), "OnError", [&] { events += "OnError"; });
  runtime::Bind(runtime_.library(), "Inspect", [&] {
    EXPECT_TRUE(screen_.VisibleWindows().empty());
    EXPECT_FALSE(runtime_.keyboard().IsBound("F5"));
    runtime_.keyboard().RunBinding("F12");
    runtime_.Attempt("inner", [] { throw std::runtime_error("Failed."); }, 4);
  });

  screen_.console_input_row = 2;
  screen_.console_rows = 7;
  Type({"DO Inspect", "EXIT"});
  smallErr(runtime_, {1, "Outside.", "MAIN", 9, ""});
  EXPECT_THAT(screen_.wait_texts, ElementsAre("Ooops!!  Bad command!\rError=100\rProgram=INSPECT"
                                              "\rLine=4\rMsg=Failed.\rSource=DO Inspect\r2:7",
                                              "Ooops!!  Bad command!\rError=1\rProgram=MAIN"
                                              "\rLine=9\rMsg=Outside.\rSource=\r0:0"));
  EXPECT_EQ(events, "die OnError");
  EXPECT_THAT(screen_.VisibleWindows(), ElementsAre("front", "back"));
  EXPECT_TRUE(runtime_.keyboard().IsBound("F5") && runtime_.keyboard().IsBound("ALT+F2"));
  EXPECT_FALSE(runtime_.keyboard().IsBound("F12"));
  EXPECT_EQ(runtime_.SetErrorHandler(nullptr), nullptr);
}

TEST_F(ConsoleTest, DescribesTheCallStack) {
  const runtime::ProgramScope outer(runtime_, "main");
  const runtime::ProgramScope inner(runtime_, "myErrProc");
  Expect({{"dbgCallStack()", " CallStack= -> MAIN -> MYERRPROC"},
          {"dbgRelProg(0)", "MYERRPROC"},
          {"dbgRelProg(1)", "MAIN"},
          {"dbgRelProg(2) + dbgRelProg(-1)", ""}});
  const support::TempFolder folder;
  const std::string path = folder.Path("a_table_with_a_rather_long_name.dbf");
  Type({"CREATE TABLE '" + path + "' (id N(4))", "SELECT 2", "EXIT"});
  EXPECT_EQ(screen_.panels.at(0).title, " Open Tables ");
  EXPECT_EQ(screen_.panels.at(0).lines.at(0),
            "  A_TABLE_WITH_A_RATHE " + path.substr(path.size() - 34));
  EXPECT_EQ(screen_.panels.at(0).lines.at(1), "->    -2-");
  EXPECT_THAT(screen_.panels.at(1).lines, ElementsAre("->1"));
  runtime_.tables().Current().CloseAll();
  EXPECT_THAT(screen_.panels.at(2).lines, ElementsAre("->MAIN", "  MYERRPROC", "  COMMAND"));
}

}  // namespace
}  // namespace util
