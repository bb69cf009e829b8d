#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "base/ascii.h"
#include "runtime/tables/data_environments.h"
#include "support/temp_folder.h"
#include "util/library.h"
#include "util/routine_fixture.h"

namespace util {
namespace {

using testing::ElementsAre;

// The counter table lies in the current folder, which is a new one for each test.
class NextIdTest : public RoutineFixture {
 protected:
  NextIdTest() {
    std::filesystem::current_path(folder_.path());
    Do({"CREATE TABLE orders (id N(8), name C(8))", "USE orders SHARED"});
  }
  ~NextIdTest() override {
    runtime_.tables().Current().CloseAll();
    std::filesystem::current_path(earlier_folder_);
  }

  void Do(std::initializer_list<std::string> statements) {
    for (const std::string& statement : statements) runtime::Execute(runtime_, statement);
  }
  void AddIds(std::initializer_list<int> ids) {
    for (const int id : ids)
      Do({"APPEND BLANK IN orders", "REPLACE orders.id WITH " + std::to_string(id)});
  }

  // Each row as type:id, with a star for a deleted one.
  std::vector<std::string> CounterRows() {
    runtime::DataEnvironment& tables = runtime_.tables().Current();
    const runtime::KeepSelection keep(tables);
    runtime::WorkArea& counter =
        tables.Use("NextID.DBW", {.alias = "rows", .again = true, .area = 0});
    std::vector<std::string> rows;
    for (counter.GoTop(); !counter.Eof(); counter.Skip()) {
      rows.push_back(std::string(counter.IsDeleted() ? "*" : "") +
                     std::string(base::Trim(counter.Get("type").text())) + ':' +
                     runtime::ToText(counter.Get("id")));
    }
    tables.Close(counter.number());
    return rows;
  }

  const std::filesystem::path earlier_folder_ = std::filesystem::current_path();
  support::TempFolder folder_;
};

TEST_F(NextIdTest, CountsOnFromTheTableOrTheCounter) {
  Expect({{"NextID('orders', 'id')", 1}, {"NextID('orders', 'id')", 2}});
  EXPECT_THAT(CounterRows(), ElementsAre("MAX:2"));

  AddIds({1, 2, 3, 4, 5});
  // Taken IDs are passed over, and the counter keeps the one given out.
  Expect({{"NextID('orders', 'id')", 6}, {"NextID('orders', 'id', '', 'ORDERS.ID + 100')", 7}});
  EXPECT_THAT(CounterRows(), ElementsAre("MAX:7"));
  EXPECT_EQ(screen_.wait_window, "");

  Do({"SET EXCLUSIVE OFF", "USE NextID.DBW IN 0 ALIAS holes AGAIN", "APPEND BLANK IN holes",
      "REPLACE holes.table WITH 'orders', holes.field WITH 'id', holes.type WITH 'HOLE', "
      "holes.id WITH 3",
      "APPEND BLANK IN holes",
      "REPLACE holes.table WITH 'orders', holes.field WITH 'id', holes.type WITH 'HOLE', "
      "holes.id WITH 20",
      "USE IN holes"});
  // A hole that is taken is dropped, a free one is used.
  Expect({{"NextID('orders', 'id')", 20}, {"NextID('orders', 'id')", 8}});
  EXPECT_THAT(CounterRows(), ElementsAre("MAX:8", "*HOLE:3", "*HOLE:20"));
}

TEST_F(NextIdTest, MakesACounterTableAnewWhenItIsUnfit) {
  AddIds({1});
  for (const std::string unfit : {"CREATE TABLE NextID.DBW (table C(12), field N(4))",
                                  "CREATE TABLE NextID.DBW (table C(12), field C(20), type C(10), "
                                  "id N(10))"}) {
    Do({unfit, "APPEND BLANK", "USE", "SELECT orders"});
    Expect({{"NextID('orders', 'id')", 2}});
    EXPECT_THAT(CounterRows(), ElementsAre("MAX:2"));
    Do({"SELECT 0"});
  }
}

TEST_F(NextIdTest, AStartRoutineOrATagMayHelp) {
  Do({"USE orders EXCLUSIVE", "INDEX ON id TAG id"});
  AddIds({41, 42, 44});
  Expect({{"NextID('orders', 'id', 'id', '40 + 1')", 43}, {"NextID('orders', 'id', 'id')", 45}});
}

TEST_F(NextIdTest, LeavesTheCallersStateAsItWas) {
  AddIds({5});
  Do({"SET DELETED OFF", "SET REPROCESS TO 2", "SELECT orders", "GO 1"});
  const double id = Evaluate("NextID('orders', 'id')").number();
  EXPECT_EQ(id, 6);
  Expect({{"Alias()", "ORDERS"},
          {"IsRLocked()", true},
          {"Used('NextIDWrk')", false},
          {"Used('NextID')", false}});
  EXPECT_FALSE(runtime_.settings().hide_deleted);
  EXPECT_EQ(runtime_.settings().lock_retry.count, 2);

  // So does a start routine that fails, and the counter is free for the next call.
  Do({"USE NextID.DBW EXCLUSIVE", "DELETE", "USE", "USE orders SHARED"});
  EXPECT_THROW(Evaluate("NextID('orders', 'id', '', '1 / 0')"), runtime::Error);
  Expect({{"Alias()", "ORDERS"}, {"Used('NextIDWrk') OR Used('NextID')", false}});
  EXPECT_EQ(runtime_.settings().lock_retry.count, 2);
  Expect({{"NextID('orders', 'id', '', '10')", 10}});
}

TEST_F(NextIdTest, RefusesBadArguments) {
  Do({"SELECT 0"});
  const std::string bad = "NextID: Bad Calling Parameters; ";
  for (const auto& [call, code, message] : std::vector<std::tuple<std::string, int, std::string>>{
           {"NextID('orders')", -1, "Field Name Not Specified"},
           {"NextID('', 'id')", -1, "Alias Not Specified"},
           {"NextID(' invoices ', 'id')", -2, "Alias \"invoices\" does not exist"},
           {"NextID('orders', 'name')", -3,
            "Field \"orders.name\" does not exist or is not Numeric"},
       }) {
    SCOPED_TRACE(call);
    EXPECT_EQ(Evaluate(call).number(), code);
    EXPECT_EQ(screen_.wait_texts.back(), bad + message);
  }
  EXPECT_EQ(runtime_.tables().Current().selected(), 2);
  EXPECT_FALSE(std::filesystem::exists("NextID.DBW"));
}

// Each process takes IDs and adds records with them, all at once.
TEST_F(NextIdTest, ProcessesAtOnceNeverGetTheSameId) {
  constexpr int kProcesses = 4;
  constexpr int kEach = 15;
  Do({"USE"});
  std::vector<std::pair<pid_t, int>> children;
  for (int child = 0; child < kProcesses; ++child) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t process = fork();
    if (process == 0) {
      close(pipe_ends[0]);
      support::ScriptedScreen screen;
      runtime::Runtime runtime(screen);
      BindPortableRoutines(runtime.library());
      std::string ids;
      try {
        runtime::Execute(runtime, "USE orders SHARED");
        for (int taken = 0; taken < kEach; ++taken) {
          runtime::Execute(runtime, "n = NextID('orders', 'id')");
          runtime::Execute(runtime, "APPEND BLANK");
          runtime::Execute(runtime, "REPLACE id WITH m.n");
          ids += runtime::ToText(runtime::Evaluate(runtime, "m.n")) + ' ';
        }
      } catch (const std::exception& failure) {
        ids += std::string("failed: ") + failure.what();
      }
      const bool written =
          write(pipe_ends[1], ids.data(), ids.size()) == static_cast<ssize_t>(ids.size());
      _exit(written ? 0 : 1);
    }
    close(pipe_ends[1]);
    children.emplace_back(process, pipe_ends[0]);
  }

  std::multiset<std::string> ids;
  for (const auto& [process, from_child] : children) {
    std::string text;
    char buffer[512];
    for (ssize_t count; (count = read(from_child, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(count));
    close(from_child);
    int status = 0;
    waitpid(process, &status, 0);
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("failed")));
    for (const std::string_view id : base::Split(base::Trim(text), ' ')) ids.emplace(id);
  }
  EXPECT_EQ(ids.size(), kProcesses * kEach);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  Do({"USE orders"});
  Expect({{"RecCount()", kProcesses * kEach}});
}

}  // namespace
}  // namespace util
