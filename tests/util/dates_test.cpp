#include "routine_fixture.h"

namespace util {
namespace {

using DateRoutines = RoutineFixture;
using runtime::Date;

TEST_F(DateRoutines, FillPictures) {
  Expect({
      {"FmtTrans('a Xxx xx', 'x', 7)", "a 007 xx"},
      {"FmtTrans('xXX', 'X', 7)", "  7"},
      {"FmtTrans('XX', 'X', 1234)", "12"},
      {"FmtTrans('XXXXX', 'X', 'ab')", "ababa"},
      {"FmtTrans('none', 'X', 1)", "none"},
      {"DateStr('MM/DD/YYYY', {^2024/3/5})", "03/05/2024"},
      {"DateStr({^2024/3/5 13:05:00}, 'mm/dd/yy')", " 3/ 5/24"},
      {"DateStr('YYY', {^2024/3/5}) + DateStr('-Y', {^2024/3/5})", "024-4"},
      {"DateStr('MM/DD/YY', {})", "  /  /  "},
      {"DateStr('MM/DD', 12)", "  /  "},
      {"GetDateString(' german')", "dd.mm.yyyy"},
      {"GetDateString(' dd-mm')", " dd-mm"},
      {"GetDateString('shortly dd') + GetDateString('xyz')", "mm/DD/YYYYmm/DD/YYYY"},
  });
}

TEST_F(DateRoutines, WriteTimesGivenInAnyForm) {
  Expect({
      {"TimeStr('HH:MMT', 785)", "01:05P"},
      {"TimeStr(785, 'HH:MMT')", "01:05P"},
      {"TimeStr('HH:MMT', 13, 5)", "01:05P"},
      {"TimeStr('HH:MM', {^2024/3/5 13:05:59})", "13:05"},
      {"TimeStr({^2024/3/5 12:00:00}, 'hh:MMtt')", "12:00pp"},
      {"TimeStr('hh:mmt', 1470)", "12:30a"},
      {"TimeStr('HH:MMT', -1)", "  :   "},
      {"TimeStr('HH', 'MM') + TimeStr(1, 2)", ""},
  });
}

TEST_F(DateRoutines, ReadTypedTimes) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", -1},         {"3:00", 900},    {"8", 1200},       {"9", 540},      {"12a", 0},
      {"1230", 750},    {"930 p", 1290},  {"0:15", 15},      {"noon", 720},   {"Midnight", 0},
      {"17:45a", 1065}, {"3:5.5am", 185}, {"10 a.p.", 1320}, {"123456", 754}, {"x", 0}};
  for (const auto& [text, minutes] : cases) Expect({{"StrToMin('" + text + "')", minutes}});
}

TEST_F(DateRoutines, FindTheYearByTheDateFormat) {
  Expect({
      {"DateStrYear(' 3/5/24')", 24},
      {"DateStrYear('3 5 2024')", 2024},
      {"DateStrYear('3-5')", Date::Today().year()},
  });
  runtime_.settings().date_format = runtime::DateFormat::kAnsi;
  Expect({{"DateStrYear('2024.3.5')", 2024}});
}

TEST_F(DateRoutines, NameMonthsAndWeekdays) {
  Expect({
      {"MonStr(1) + MonStr(9) + MonStr(13) + MonStr('x')", "January  September   x"},
      {"MonNum('december')", 12},
      {"MonNum('Ja') + MonNum('   Jan') + MonNum(40)", 40},
      {"DOWtoStr(1) + DOWtoStr(8) + DOWtoStr(0)", "Sunday"},
      {"DOWtoStr(1, 2) + DOWtoStr(1, 1)", "SaturdaySunday"},
  });
}

TEST_F(DateRoutines, Calculate) {
  Expect({
      {"IncDate({^2024/1/15}, 0, -1, 0)", Date::FromParts(2023, 12, 15)},
      {"IncDate({^2024/1/15}, 0, -13, 0)", Date::FromParts(2022, 12, 15)},
      {"IncDate({^2024/1/15}, 1, 12, 17)", Date::FromParts(2026, 2, 1)},
      {"IncDate({^2024/1/31}, 0, 1, 0)", Date::FromParts(2024, 2, 29)},
      {"IncDate({^2024/1/31}, 2000000000, 0, 0)", Date()},
      {"IncDate({}, 1, 1, 1)", Date()},
      {"FixCentury({^0024/3/5}, 1950)", Date::FromParts(2024, 3, 5)},
      {"FixCentury({^1850/3/5}, 1950)", Date::FromParts(1950, 3, 5)},
      {"FixCentury({^2000/2/29}, 2001)", Date::FromParts(2100, 2, 28)},
      {"DateBetween({^2024/1/1}, {^2024/1/1}, {^2024/1/1})", true},
      {"DateBetween({^2024/1/2}, {^2024/1/1}, {})", true},
      {"DateBetween({^2024/1/2}, {}, {^2024/1/1})", false},
      {"DateBetween({^2023/1/1}, {^2024/1/1}, {})", false},
      {"TimeOverlaps(60, 30, 90, 10) OR TimeOverlaps(90, 10, 60, 30)", false},
      {"TimeOverlaps(60, 31, 90, 10)", true},
  });
}

}  // namespace
}  // namespace util
