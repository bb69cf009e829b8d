// Two data environments use one table as two users would.
#include <gtest/gtest.h>

#include "runtime/program_fixture.h"
#include "runtime/tables/data_environments.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

class TableSharingTest : public ProgramFixture {
 protected:
  TableSharingTest() {
    Do({"CREATE TABLE '" + folder_.Path("t.dbf") + "' (id N(4))", "APPEND BLANK", "APPEND BLANK",
        "USE", "other = CreateObject('DataEnvironment')", "SET REPROCESS TO 1"});
  }
  ~TableSharingTest() override { runtime_.tables().Current().CloseAll(); }

  // Runs the statements as the other user.
  void AsOther(std::initializer_list<std::string> statements) {
    Do({"SET ENVIRONMENT TO other.number"});
    Do(statements);
    Do({"SET ENVIRONMENT TO 1"});
  }
  std::string Use(const std::string& how) { return "USE '" + folder_.Path("t.dbf") + "' " + how; }

  support::TempFolder folder_;
};

TEST_F(TableSharingTest, ExclusiveUseKeepsOthersOut) {
  Do({Use("EXCLUSIVE")});
  Do({"SET ENVIRONMENT TO other.number"});
  EXPECT_ANY_THROW(Do({Use("SHARED")}));
  Do({"SET ENVIRONMENT TO 1", "USE", "x = 1"});
  AsOther({Use("SHARED")});
  EXPECT_ANY_THROW(Do({Use("EXCLUSIVE")}));
  Do({Use("SHARED"), Use("SHARED AGAIN IN 0 ALIAS second")});
  EXPECT_EQ(TextOf("STR(RecCount('second'), 1) + Alias()"), "2T");
}

TEST_F(TableSharingTest, LocksHoldAgainstTheOtherUser) {
  Do({Use("SHARED")});
  AsOther({Use("SHARED"), "GO 2", "x = RLock()"});
  EXPECT_EQ(TextOf("RLock()"), ".T.");  // Record 1 is free.
  Do({"GO 2"});
  EXPECT_EQ(TextOf("RLock()"), ".F.");
  EXPECT_EQ(TextOf("FLock()"), ".F.");
  EXPECT_EQ(FailureOf("REPLACE id WITH 5"), ErrorCode::kLockFailed);
  EXPECT_EQ(TextOf("id"), "0");

  AsOther({"Unlock()"});
  EXPECT_EQ(TextOf("FLock()"), ".T.");
  Do({"REPLACE id WITH 5", "SET ENVIRONMENT TO other.number"});
  EXPECT_EQ(TextOf("RLock()"), ".F.");
  Do({"GO 2"});
  EXPECT_EQ(TextOf("id"), "5");
  Do({"SET ENVIRONMENT TO 1", "Unlock()", "SET ENVIRONMENT TO other.number"});
  EXPECT_EQ(TextOf("RLock() AND IsRLocked()"), ".T.");
  Do({"SET ENVIRONMENT TO 1"});
}

}  // namespace
}  // namespace runtime
