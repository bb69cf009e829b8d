#include "routine_fixture.h"

namespace util {
namespace {

using ArrayRoutines = RoutineFixture;

TEST_F(ArrayRoutines, SplitIntoTheCallersArray) {
  SetArray("a", {1, 2, 3, 4});
  Expect({
      {"Split(@a, 'x,y', ',')", 2},
      {"aToCsv(a)", "x,y ,,"},
      {"Split(@a, 'k=1;l', ';', '=')", 2},
      {"aToCsv(a, '|', '/')", "k|1 /l  |"},
      {"QuoteSplit(@a, 'one two')", 2},
      {"aToCsv(a)", "one,two"},
  });
}

TEST_F(ArrayRoutines, AddRows) {
  SetArray("list", {false});
  SetArray("grid", {0, 0, 0, 7, 8, 9}, 3);
  Set("n", 0);
  Set("rows", 1);
  Expect({
      {"AddToArray(@list, @n, 'a', 'dropped')", 1},
      {"AddToArray(@list, @n, 'b')", 2},
      {"aToCsv(list)", "a,b"},
      {"AddToArray(@grid, @rows, 1, 2)", 2},
      {"AddToArray(@grid, @rows, 3)", 3},
      {"aToCsv(grid)", "0,0,0\r\n1,2,9\r\n3,.F.,.F."},
  });
  EXPECT_THROW(Evaluate("AddToArray(@grid, @rows, 1, 2, 3, 4)"), runtime::Error);
  Expect({{"rows", 3}});
}

TEST_F(ArrayRoutines, CompareSearchAndSlice) {
  SetArray("grid", {"apple", 1, "pear", 2, "apricot", 3}, 2);
  SetArray("start", {"apple", 1, "pear"});
  SetArray("prefix", {"app"});
  SetArray("part", {false});
  Expect({
      {"aComp(grid, start) AND aComp(start, grid)", true},
      {"aComp(grid, prefix)", false},
      {"aScanRow(grid, 2)", 2},
      {"aScanRow(grid, 'ap', 2)", 3},
      {"aScanRow(grid, 'ap', 2, 3)", 0},
      {"SliceArray(grid, @part, 2, 99)", true},
      {"aToCsv(part, ' ', '/')", "pear 2/apricot 3"},
      {"SliceArray(grid, @grid, 0, 2, 2, 0)", true},
      {"aToCsv(grid, ' ', '/')", "1/2"},
  });
}

}  // namespace
}  // namespace util
