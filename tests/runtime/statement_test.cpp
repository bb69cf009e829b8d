#include <gmock/gmock.h>

#include "runtime/binding/class_binder.h"
#include "runtime/program_fixture.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using StatementTest = ProgramFixture;

TEST_F(StatementTest, AssignsVariablesElementsAndProperties) {
  Do({"index = 2", "DIMENSION grid(2, 3)", "grid[index, 1] = 'x'", "o = CreateObject('Empty')",
      "AddProperty(o, 'inner', CreateObject('Empty'))", "=AddProperty(o.inner, 'list', grid)",
      "o.Inner.list(1) = m.INDEX", "* a comment", "", "? grid(4), grid(1)", "?? ALEN(grid, 2)"});
  EXPECT_EQ(screen_.output, "\nx 23");
  EXPECT_EQ(FailureOf("grid(1, 4) = 0"), ErrorCode::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf("o.other = 0"), ErrorCode::kMemberNotFound);
  EXPECT_EQ(FailureOf("index"), ErrorCode::kSyntax);
}

TEST_F(StatementTest, AMistypedStatementChangesNothing) {
  Do({"x = 1"});
  for (const char* statement :
       {"x = 2 3", "SET EXACT ON now", "SET NOTHING ON", "WAIT WINDOW 1 2"}) {
    EXPECT_EQ(FailureOf(statement), ErrorCode::kSyntax) << statement;
  }
  EXPECT_EQ(TextOf("x"), "1");
  EXPECT_FALSE(runtime_.settings().exact);
  EXPECT_TRUE(screen_.wait_texts.empty());
}

TEST_F(StatementTest, PrivateVariablesEndWithTheirProgram) {
  Do({"outer = 1"});
  {
    const ProgramScope program(runtime_, "inner");
    Do({"outer = 2", "own = 3", "kept = 4", "PUBLIC kept"});
    runtime_.variables().SetPrivate("outer", 5);
    EXPECT_EQ(TextOf("outer"), "5");
  }
  EXPECT_EQ(TextOf("outer * 10 + kept"), "24");
  EXPECT_EQ(runtime_.variables().Find("own"), nullptr);
}

TEST_F(StatementTest, ArgumentsComeBackOnlyWhenPassedByReference) {
  Bind(runtime_.library(), "Bump", [](double& number) { ++number; });
  Do({"n = 0", "Bump(n)"});
  EXPECT_EQ(TextOf("n"), "0");
  Do({"Bump(@n)", "DO bump WITH n", "SET PARAMETERS TO REFERENCE", "Bump(n)", "Bump(n + 0)"});
  EXPECT_EQ(TextOf("n"), "3");

  // By reference to const is by value, whatever the type.
  Bind(runtime_.library(), "Negate", [](const bool& value) { return !value; });
  EXPECT_EQ(TextOf("Negate(.T.)"), ".F.");
}

TEST_F(StatementTest, BoundClassesConvertTheirMembers) {
  struct Tally {
    explicit Tally(std::optional<int> first) : total(first.value_or(0)) {}
    int total;
    std::vector<int> Add(const std::vector<int>& numbers) {
      for (const int number : numbers) total += number;
      return numbers;
    }
  };
  BindClass<Tally, std::optional<int>>(runtime_.library(), "Tally")
      .Property("total", &Tally::total)
      .Method("Add", &Tally::Add)
      .Method("Take", [](Tally& self, const Tally& other) { self.total += other.total; });

  Do({"t = CreateObject('tally')", "added = t.add(1, 2.9)", "t.Take(CreateObject('Tally', 10))"});
  EXPECT_EQ(TextOf("t.total * 10 + added(2)"), "132");
  EXPECT_EQ(FailureOf("t.total = 1"), ErrorCode::kReadOnly);
  EXPECT_EQ(FailureOf("t.Add(10 ^ 10)"), ErrorCode::kInvalidArgument);
  EXPECT_EQ(FailureOf("t.Take(CreateObject('Empty'))"), ErrorCode::kTypeMismatch);
}

TEST_F(StatementTest, WaitWindowsStayOrWait) {
  Do({"WAIT WINDOW 'a' + 'b' NOWAIT"});
  EXPECT_EQ(screen_.wait_window, "ab");
  Do({"WAIT WINDOW TIMEOUT 0.5 7"});
  EXPECT_THAT(screen_.wait_texts, ElementsAre("ab", "7"));
  EXPECT_EQ(screen_.wait_window, "");
}

TEST_F(StatementTest, WorksOnTables) {
  const support::TempFolder folder;
  const std::string path = folder.Path("my-team.dbf");
  Do({"CREATE TABLE '" + path + "' (name C(8), score N(6, 2), born D NULL)",
      "INDEX ON UPPER(name) TAG name FOR score > 0", "n = 1"});
  for (const std::string name : {"cid", "Bea", "abe"}) {
    Do({"APPEND BLANK", "REPLACE name WITH '" + name + "', score WITH LEN(TRIM(name)) + n",
        "n = n + 1"});
  }
  Do({"USE", "name = 'variable'", "USE " + path + " IN 3 ALIAS team SHARED ORDER TAG name"});
  EXPECT_EQ(TextOf("name + team.name"), "variableabe     ");

  Do({"SKIP IN team", "REPLACE team.score WITH 1.5", "SELECT team", "GO BOTTOM", "DELETE",
      "SKIP -1", "BROWSE"});
  EXPECT_THAT(screen_.browsed, ElementsAre(ElementsAre("Record", "NAME", "SCORE", "BORN"),
                                           ElementsAre("3", "abe", "6.00", "  /  /"),
                                           ElementsAre("2", "Bea", "1.50", "  /  /"),
                                           ElementsAre("*1", "cid", "4.00", "  /  /")));
  EXPECT_EQ(TextOf("name + m.name"), "Bea     variable");

  Do({"SET ORDER TO", "SET DELETED ON", "GO TOP"});
  EXPECT_EQ(TextOf("name"), "Bea     ");
  EXPECT_EQ(FailureOf("GO 9"), ErrorCode::kRecordOutOfRange);
  EXPECT_EQ(FailureOf("SKIP IN 4"), ErrorCode::kNoTableOpen);
  Do({"USE IN team"});
  EXPECT_EQ(FailureOf("SELECT team"), ErrorCode::kAliasNotFound);
}

TEST_F(StatementTest, TheErrorHandlerRetriesIgnoresOrAborts) {
  const auto attempt = [&] {
    return runtime_.Attempt("? missing", [&] { Do({"? missing"}); }, 12);
  };
  EXPECT_THROW(attempt(), Error);

  const ProgramScope program(runtime_, "main");
  ErrorAction answer = ErrorAction::kIgnore;
  runtime_.SetErrorHandler([&](const ErrorReport& report) {
    EXPECT_EQ(std::tie(report.number, report.program, report.line, report.statement),
              std::make_tuple(201, "MAIN", 12, "? missing"));
    EXPECT_THROW(attempt(), Error) << "The handler must not be entered again.";
    if (answer == ErrorAction::kRetry) Do({"missing = 1"});
    return answer;
  });
  EXPECT_FALSE(attempt());
  answer = ErrorAction::kAbort;
  EXPECT_THROW(attempt(), Quit);
  answer = ErrorAction::kRetry;
  EXPECT_TRUE(attempt());
  EXPECT_EQ(screen_.output, "\n1");
}

TEST_F(StatementTest, EndlessRecursionIsAnError) {
  Bind(runtime_.library(), "Again", [](Runtime& runtime) { Execute(runtime, "DO again"); });
  EXPECT_EQ(FailureOf("DO again"), ErrorCode::kTooComplex);
  EXPECT_TRUE(runtime_.call_stack().empty());
}

}  // namespace
}  // namespace runtime
