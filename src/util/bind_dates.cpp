#include "base/rounding.h"
#include "runtime/binding/bind.h"
#include "util/calendar.h"
#include "util/date_arithmetic.h"
#include "util/date_text.h"
#include "util/library.h"
#include "util/picture.h"
#include "util/time_text.h"

namespace util {
namespace {

using runtime::Date;
using runtime::Value;

std::string FmtTransAnyValue(std::string_view picture, std::string_view letter,
                             const Value& value) {
  if (letter.empty()) return std::string(picture);
  return value.is_text() ? FmtTrans(picture, letter.front(), value.text())
                         : FmtTrans(picture, letter.front(), value.number());
}

bool HoldsDate(const Value& value) { return value.is_date() || value.is_datetime(); }

std::string DateStrInAnyOrder(const Value& first, const Value& second) {
  if (HoldsDate(first) && second.is_text()) return DateStr(second.text(), first.date());
  return DateStr(first.text(), HoldsDate(second) ? second.date() : Date());
}

// The time is a datetime or minutes, before or after the picture; or hours and minutes after it.
std::string TimeStrInAnyForm(const Value& first, const Value& second,
                             std::optional<double> minutes) {
  const Value& picture = first.is_text() ? first : second;
  const Value& time = first.is_text() ? second : first;
  if (!picture.is_text()) return {};
  if (time.is_datetime()) {
    return TimeStr(picture.text(), time.datetime().seconds_after_midnight() / 60);
  }
  if (!time.is_number()) return {};
  const double total = first.is_text() && minutes ? (time.number() * 60) + *minutes : time.number();
  return TimeStr(picture.text(), base::Truncate(std::floor(total)));
}

}  // namespace

void BindDates(runtime::Library& library) {
  using runtime::Bind;
  Bind(library, "FmtTrans", &FmtTransAnyValue);
  Bind(library, "DateStr", &DateStrInAnyOrder);
  Bind(library, "TimeStr", &TimeStrInAnyForm);
  Bind(library, "StrToMin", &StrToMin);
  Bind(library, "GetDateString", &GetDateString);
  Bind(library, "DateStrYear", &DateStrYear);
  Bind(library, "MonStr",
       [](const Value& month) { return month.is_number() ? MonStr(month.number()) : month; });
  Bind(library, "MonNum",
       [](const Value& month) { return month.is_text() ? MonNum(month.text()) : month; });
  Bind(library, "DOWtoStr", &DOWtoStr);
  Bind(library, "FixCentury", &FixCentury);
  Bind(library, "IncDate",
       [](Date date, int years, std::optional<int> months, std::optional<int> days) {
         return IncDate(date, years, months.value_or(0), days.value_or(0));
       });
  Bind(library, "DateBetween", &DateBetween);
  Bind(library, "TimeOverlaps", &TimeOverlaps);
  Bind(library, "Calendar", &Calendar);
}

}  // namespace util
