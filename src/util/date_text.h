#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/date.h"
#include "runtime/settings.h"

// Dates as texts, and the English names of months and weekdays.
namespace util {

// Writes a date through a picture (see picture.h) of M, D and Y, such as "MM/DD/YYYY". A shorter
// run of Y takes the year's last digits. The empty date leaves all three runs blank.
std::string DateStr(std::string_view picture, runtime::Date date);

// The picture for the name of a date format, such as "German". A text that is a picture itself
// comes back unchanged, and anything else gives "mm/DD/YYYY".
std::string GetDateString(std::string_view name);

// The year, as written, in a date that was typed in the format of the settings; the current year
// when it was left out.
double DateStrYear(const runtime::Settings& settings, std::string_view text);

// The month's name, padded to nine characters; three blanks when there is no such month.
std::string MonStr(double month);
// The month whose first three letters begin `text`, in any case; 0 when there is none.
int MonNum(std::string_view text);

// The name of a weekday, 1 being Sunday; empty when there is none. A `first_day` turns the week
// backwards: day 1 of a week with the first day 2 is Saturday.
std::string DOWtoStr(double day, std::optional<double> first_day = {});

}  // namespace util
