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

}  // namespace
}  // namespace util
