#pragma once

#include "runtime/date.h"

// A day that the resulting month lacks becomes that month's last day. The empty date stays empty,
// and so is a result outside the years 1 to 9999.
namespace util {

// Moves the date on by whole centuries until its year is at least `lowest_year`.
runtime::Date FixCentury(runtime::Date date, int lowest_year);

// Adds the years and months, then the days. Each may be negative.
runtime::Date IncDate(runtime::Date date, int years, int months, int days);

// Both bounds count as inside. An empty `high` is no bound.
bool DateBetween(runtime::Date date, runtime::Date low, runtime::Date high);

}  // namespace util
