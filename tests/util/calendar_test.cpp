#include "routine_fixture.h"
#include "runtime/tables/data_environments.h"

namespace util {
namespace {

using runtime::Date;

class CalendarKeys : public RoutineFixture {
 protected:
  CalendarKeys() {
    screen_.windows = {{"orders", true}, {"calendar", false}};
    screen_.focused_field = "due";
  }

  bool Press(std::string_view key) { return screen_.keyboard().RunBinding(key); }

  const Date day_ = Date::FromParts(2024, 2, 29);
};

TEST_F(CalendarKeys, StepADateUntilTheFieldIsLeft) {
  SetArray("days", {day_, Date()});
  screen_.focused_field = "days(1)";
  Expect({{"Calendar('WHEN', .F., 7)", 7}});
  Press("+");
  EXPECT_EQ(screen_.field_texts["days(1)"], runtime::ToText(day_.PlusDays(1)));
  screen_.focused_field = "days(2)";
  const Date before = Date::Today();
  Press("-");
  EXPECT_GE(Evaluate("days(2)").date(), before);

  Evaluate("Calendar('VALID', .F., 0)");
  EXPECT_TRUE(Press("-"));
  Evaluate("Calendar('VALID', .F., .T.)");
  EXPECT_FALSE(Press("-"));
}

TEST_F(CalendarKeys, TakeOrDropThePickedDate) {
  Set("due", day_);
  screen_.keyboard().Bind("F5", [] {});
  Evaluate("Calendar('WHEN', .F.)");
  for (const std::string key : {"ESC", "ENTER", "CTRL+END"}) {
    const Date old_date = Evaluate("due").date();
    Press("?");
    EXPECT_EQ(screen_.active_window, "calendar");
    EXPECT_FALSE(Press("F5"));
    Expect({{"_DiaryDate", old_date}});

    screen_.focused_field.reset();
    Set("_DiaryDate", old_date.PlusDays(10));
    Press(key);
    Expect({{"due", old_date.PlusDays(key == "ESC" ? 0 : 10)}});
    EXPECT_FALSE(screen_.windows["calendar"]);
    EXPECT_EQ(screen_.active_window, "orders");
    EXPECT_EQ(screen_.focused_field, "due");
    EXPECT_TRUE(Press("F5"));
    EXPECT_FALSE(Press("ENTER"));
  }
}

TEST_F(CalendarKeys, AreOrdinaryKeysInOtherFields) {
  Set("due", "text");
  Evaluate("Calendar('WHEN', .F.)");
  Press("+");
  EXPECT_EQ(screen_.PollKey(), "+");
  EXPECT_FALSE(Press("?"));
}

TEST_F(CalendarKeys, TellATableFieldFromAVariableOfItsName) {
  runtime::DataEnvironment& tables = runtime_.tables().Current();
  tables.CreateTemporary("orders", {{"due", runtime::FieldType::kDate}}).Append({{"due", day_}});
  Set("due", day_);
  Evaluate("Calendar('+', .T.)");
  Evaluate("Calendar('-', .F.)");
  Expect({{"orders.due", day_.PlusDays(1)}, {"m.due", day_.PlusDays(-1)}});
  EXPECT_EQ(screen_.PollKey(), "TAB");
  EXPECT_EQ(screen_.PollKey(), "BACKTAB");
}

}  // namespace
}  // namespace util
