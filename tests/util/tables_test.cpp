#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>

#include "base/file_system.h"
#include "base/scope_guard.h"
#include "runtime/tables/data_environments.h"
#include "support/failing_file_system.h"
#include "support/temp_folder.h"
#include "util/data_files.h"
#include "util/routine_fixture.h"

namespace util {
namespace {

namespace fs = std::filesystem;

// Works in a new current folder, which is also the folder for temporary files.
class TablesTest : public RoutineFixture {
 protected:
  TablesTest() {
    fs::current_path(folder_.path());
    setenv("TEMP", folder_.path().c_str(), 1);
  }
  ~TablesTest() override {
    runtime_.tables().Current().CloseAll();
    unsetenv("TEMP");
    fs::current_path(earlier_folder_);
  }

  void Do(std::initializer_list<std::string> statements) {
    for (const std::string& statement : statements) runtime::Execute(runtime_, statement);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  const fs::path earlier_folder_ = fs::current_path();
  support::TempFolder folder_;
};

TEST_F(TablesTest, WorkTablesAreEmptyCopiesThatGoWhenClosed) {
  Do({"CREATE TABLE ORDERS.DBW (id N(4), name C(8))", "INDEX ON name TAG name", "APPEND BLANK",
      "CREATE TABLE ordersx (id N(4))", "USE", "SELECT 0"});
  Do({"work = GetDBW('orders.dbw')"});
  const std::string work = Evaluate("work").text();
  EXPECT_THAT(work, testing::MatchesRegex(".*GET.....\\.TMP"));
  Expect(
      {{"Alias()", "ORDERS"}, {"RecCount()", 0}, {"TagNum('NAME')", 1}, {"IsExclusive()", true}});
  EXPECT_THAT(Files(), testing::Contains(testing::MatchesRegex("GET.....\\.(cdx|CDX)")));

  // A second call starts again with a new copy; an alias is matched whole.
  Do({"again = GetDBW('Orders.dbw')", "USE ordersx IN 0"});
  EXPECT_FALSE(base::FileExists(work));
  Expect({{"CloseDBW('ORDER')", false},
          {"CloseDBW('ordersx')", false},
          {"Used('ordersx')", false},
          {"CloseDBW('orders')", true},
          {"Used('orders')", false},
          {"CloseDBW('orders')", false}});
  EXPECT_THAT(Files(), testing::UnorderedElementsAre("ORDERS.DBW", "ORDERS.CDX", "ordersx.dbf"));

  Expect({{"LEFT(UnqTMP('ab'), LEN(UnqTMP('ab')) - 9) == '" + folder_.path() + "\\ab'", true},
          {"UnqTMP() == UnqTMP()", false}});
}

TEST_F(TablesTest, AnswersQuestionsAboutDataFiles) {
  folder_.Write("text.txt", "A table? No.");
  folder_.Write("fox.dbf", std::string("\xf5") + std::string(40, '\0'));
  folder_.Write("short.dbf", "\x30");
  Do({"CREATE TABLE indexed (id N(4))", "INDEX ON id TAG id", "USE"});
  Expect({{"Exist('*.dbf') AND Exist('te?t.*') AND Exist('text.txt')", true},
          {"Exist('*.xyz') OR Exist('missing/*.*') OR Exist('a[b') OR Exist('')", false},
          {"FileSize('text.txt')", 12},
          {"FileSize('missing')", -1},
          {"GetFileSize('*.txt') + GetFileSize('nothing*')", 12},
          {"GetFileSize('*.dbf')", 41 + 1 + Evaluate("FileSize('indexed.dbf')").number()},
          {"IsDBF('text.txt')", false},
          {"IsDBF('fox.dbf') AND IsDBF('indexed.dbf') AND IsDBF('short.dbf')", true},
          {"IsDBF('missing')", false},
          {"STR(HasCDX('indexed.dbf'), 2) + STR(HasCDX('fox.dbf'), 2) + STR(HasCDX('no'), 2)",
           " 1 0-1"},
          {"RemCDX('indexed.dbf') + HasCDX('indexed.dbf')", 0},
          {"RemCDX('missing')", -1},
          {"ExistIn('haystack', 'x', 'st') AND NOT ExistIn('haystack', 'ST', '')", true},
          {"SafeDel('text.txt')", true},
          {"SafeDel('text.txt')", false}});
}

TEST_F(TablesTest, RemCdxReportsAWriteThatFailed) {
  Do({"CREATE TABLE indexed (id N(4))", "INDEX ON id TAG id", "USE"});
  {
    const support::FailingFileSystem failing(0);
    EXPECT_EQ(RemCDX("indexed.dbf"), -1);
  }
  EXPECT_EQ(HasCDX("indexed.dbf"), 1);
}

// Each step on the disk may fail: then the table is as it was, and open again either way.
TEST_F(TablesTest, MakeDbf2xConvertsOrLeavesTheTableAsItWas) {
  std::map<std::string, std::string> before;
  support::ForEachFailingChange(
      [&] {
        runtime_.tables().Current().CloseAll();
        for (const auto& [name, content] : folder_.Snapshot()) fs::remove(folder_.Path(name));
        Do({"CREATE TABLE people (name C(8), born T, note M, n I)", "INDEX ON name TAG name",
            "APPEND BLANK", "REPLACE name WITH 'Ann', note WITH 'memo', n WITH 4", "DELETE", "USE",
            "USE people ALIAS folk ORDER name"});
        before = folder_.Snapshot();
      },
      [&] { runtime_.Call("MakeDbf2x"); },
      [&](bool failed) {
        SCOPED_TRACE(failed);
        Expect({{"Alias() + Order() + name + note + STR(n, 1)", "FOLKNAMEAnn     memo4"},
                {"Deleted()", true}});
        if (failed) {
          EXPECT_EQ(folder_.Snapshot(), before);
        } else {
          EXPECT_THAT(Files(),
                      testing::UnorderedElementsAre("people.dbf", "people.fpt", "people.cdx"));
          EXPECT_EQ(folder_.Read("people.dbf")[0], '\xf5');
        }
      });

  // The name set aside must differ from the table's own.
  for (const std::string name : {"tablex.dbf", "tablex.db", "table.d"}) {
    Do({"CREATE TABLE " + name + " (id N(4))"});
    runtime_.Call("MakeDbf2x");
    EXPECT_EQ(screen_.wait_texts.back(), "MakeDbf2x cannot convert " + folder_.Path(name));
  }
}

TEST_F(TablesTest, SalvageRecReusesADeletedRecordThatItCanLock) {
  Do({"CREATE TABLE t (id N(4), name C(8))", "USE t SHARED", "SET DELETED ON"});
  Expect({{"SalvageRec('t', 'id WITH 1', 'name WITH \"one\"')", 1},
          {"SalvageRec('id WITH 2')", 2},
          {"SalvageRec('nothing', 'id WITH 3')", false}});
  Do({"GO 1", "DELETE", "GO 2", "DELETE"});
  // Another user holds the first.
  Do({"other = CreateObject('DataEnvironment')", "SET ENVIRONMENT TO other.number", "USE t SHARED",
      "GO 1", "x = RLock()", "SET ENVIRONMENT TO 1", "SELECT 0"});
  Expect({{"SalvageRec('T', 'id WITH 5')", 2}, {"Select()", 2}});
  Do({"SELECT t"});
  Expect({{"Deleted() OR IsRLocked()", false},
          {"STR(id) + name", "         5        "},
          {"SalvageRec('id WITH 6')", 3}});
  EXPECT_TRUE(runtime_.settings().hide_deleted);

  // The first tag names the deleted records.
  Do({"other = 0", "USE t EXCLUSIVE", "INDEX ON DELETED() TAG deleted FOR DELETED()",
      "INDEX ON id TAG id", "SET ORDER TO id", "GO 3", "DELETE"});
  Expect({{"SalvageRec('id WITH 7') + RecCount()", 1 + 3}, {"Order()", "ID"}});
}

TEST_F(TablesTest, IsLockedLooksAtAnotherUsersLockOnly) {
  Do({"CREATE TABLE t (id N(4))", "APPEND BLANK", "APPEND BLANK", "USE t SHARED",
      "other = CreateObject('DataEnvironment')", "SET ENVIRONMENT TO other.number", "USE t SHARED",
      "GO 2", "x = RLock()", "SET ENVIRONMENT TO 1", "SELECT 0"});
  Expect({{"IsLocked('t')", false}});
  Do({"GO 2 IN t"});
  Expect({{"IsLocked('t') AND IsLocked(1) AND NOT IsLocked()", true}});
  // Our own lock is no hindrance, and stays.
  Do({"SELECT t", "GO 1", "x = RLock()"});
  Expect({{"IsLocked()", false}, {"IsRLocked()", true}});
}

TEST_F(TablesTest, FullViewPutsEveryTableBackOnItsRecord) {
  Expect({{"FullView(FullView())", false}});
  Do({"CREATE TABLE a (id N(4))", "APPEND BLANK", "APPEND BLANK", "INDEX ON id TAG id",
      "USE a SHARED ORDER id", "GO 2", "CREATE TABLE b (id N(4))", "APPEND BLANK", "GO BOTTOM",
      "SKIP", "USE a IN 7 AGAIN ALIAS again", "SELECT a"});
  Do({"view = FullView('SAVE')"});
  Do({"GO 1", "SET ORDER TO", "USE IN b", "USE IN again", "USE a IN 9 ALIAS other AGAIN",
      "SELECT other"});
  Expect({{"FullView(view, .T.)", true},
          {"Alias() + Order() + STR(RecNo(), 1)", "AID2"},
          {"Eof('b') AND RecNo('b') = 2 AND Used('again') AND NOT Used('other')", true},
          {"FullView(view)", true},
          {"FullView(view)", false}});
}

TEST_F(TablesTest, ExecRunsStatementsThatMaySetItsAnswer) {
  Do({"CREATE TABLE t (id N(4), name C(4))", "INDEX ON name TAG name", "USE t SHARED"});
  Expect({{"exec('APPEND BLANK', '', 'REPLACE id WITH 3')", true},
          {"id", 3},
          {"exec('execReturn = 4')", 4},
          {"IsTag('name') AND IsTag('NAME', 't') AND NOT IsTag('id')", true},
          {"UseAgain('t') AND Used('NextIDWrk') AND UseAgain('t')", true},
          {"UseAgain('none') OR Used('NextIDWrk')", false}});
}

}  // namespace
}  // namespace util
