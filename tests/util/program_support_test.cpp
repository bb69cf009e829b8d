#include "routine_fixture.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table_files.h"
#include "support/temp_folder.h"

namespace util {
namespace {

using ProgramSupport = RoutineFixture;
using runtime::FieldType;

TEST_F(ProgramSupport, ReturnsToARecordOrEitherEnd) {
  Expect({{"RetTo(1)", 0}});
  runtime::DataEnvironment& tables = runtime_.tables().Current();
  runtime::WorkArea& mine = tables.CreateTemporary("mine", {{"n", FieldType::kInteger}});
  runtime::WorkArea& other = tables.CreateTemporary("other", {{"n", FieldType::kInteger}});
  Expect({{"RetTo(0)", 1}, {"RetTo(5)", 1}});
  for (runtime::WorkArea* area : {&mine, &mine, &mine, &other, &other}) area->Append();

  Expect({{"RetTo(2)", 2}, {"RetTo(0, 'Other')", 2}, {"RetTo(1, 'missing')", 0}});
  EXPECT_TRUE(other.Bof());
  Expect({{"RetTo(4)", 4}});
  EXPECT_TRUE(mine.Eof());
}

TEST_F(ProgramSupport, OpensClassesBesideTheProgram) {
  const support::TempFolder folder;
  runtime::CreateTable(folder.Path("shapes.CLB"), {{"name", FieldType::kText, 20},
                                                   {"parent", FieldType::kText, 20},
                                                   {"properties", FieldType::kMemo}});
  runtime::WorkArea& table = runtime_.tables().Current().Use(folder.Path("shapes.CLB"));
  table.Append({{"name", "Shape"}, {"properties", "sides = 0\r\ncolour = RGBColor('red')\r\n"}});
  table.Append({{"name", "Square"}, {"parent", "Shape"}, {"properties", "sides = 4"}});
  table.Append({{"name", "Circle"}, {"parent", "Circle"}});
  runtime_.tables().Current().CloseAll();

  Expect({{"OpenClass('shapes')", false}});
  ASSERT_EQ(screen_.messages.size(), 1U);
  EXPECT_EQ(screen_.messages[0].title, "Error Loading Class");

  Set("gcProgDir", folder.path() + '\\');
  Expect({{"OpenClass('shapes')", true}});
  Set("square", runtime_.CreateObject("square"));
  Expect({{"square.sides", 4}, {"square.colour", 255}});
  EXPECT_THROW(runtime_.CreateObject("Circle"), runtime::Error);
}

}  // namespace
}  // namespace util
