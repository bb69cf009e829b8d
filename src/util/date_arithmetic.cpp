/*
 * Shifts dates by whole months on a running month count and compares them with bounds.
 */
#include "util/date_arithmetic.h"

#include <algorithm>
#include <cstdint>

namespace util {
namespace {

using runtime::Date;

constexpr std::int64_t kMonthsPerYear = 12;
constexpr std::int64_t kEndOfCalendar = 10000 * kMonthsPerYear;

Date PlusMonths(Date date, std::int64_t months) {
  if (date.empty()) return date;
  const std::int64_t total = (date.year() * kMonthsPerYear) + (date.month() - 1) + months;
  // A count below 0 lands in year 0 and one past the end in year 10000. No day is valid there, so
  // the loop ends with the empty date.
  const auto index = static_cast<int>(std::clamp<std::int64_t>(total, 0, kEndOfCalendar));
  Date result;
  // 31 January 2023 plus one month gives index 24277, which is February 2023. Days 31, 30 and 29
  // fail and 28 is taken.
  for (int day = date.day(); day > 0 && result.empty(); --day) {
    result = Date::FromParts(index / 12, (index % 12) + 1, day);
  }
  return result;
}

}  // namespace

Date FixCentury(Date date, int lowest_year) {
  if (date.year() >= lowest_year) return date;
  // Rounds up: from 1923 to at least 1950 is (27 + 99) / 100 = 1 century, giving 2023.
  const std::int64_t centuries = (std::int64_t{lowest_year} - date.year() + 99) / 100;
  return PlusMonths(date, centuries * 100 * kMonthsPerYear);
}

Date IncDate(Date date, int years, int months, int days) {
  return PlusMonths(date, (years * kMonthsPerYear) + months).PlusDays(days);
}

bool DateBetween(Date date, Date low, Date high) {
  return date >= low && (high.empty() || date <= high);
}

}  // namespace util
