#include "runtime/date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace runtime {
namespace {

namespace chrono = std::chrono;

constexpr int kJulianDayOf1970 = 2440588;
constexpr int kFirstJulianDay = 1721426;  // 1 January of the year 1
constexpr int kLastJulianDay = 5373484;   // 31 December 9999

chrono::year_month_day CalendarDay(int julian_day) {
  return chrono::sys_days(chrono::days(julian_day - kJulianDayOf1970));
}

}  // namespace

Date Date::FromParts(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  const chrono::year_month_day parts = chrono::year(year) / month / day;
  if (!parts.ok()) return {};
  return FromJulianDay(chrono::sys_days(parts).time_since_epoch().count() + kJulianDayOf1970);
}

Date Date::FromJulianDay(std::int64_t julian_day) {
  Date date;
  if (julian_day >= kFirstJulianDay && julian_day <= kLastJulianDay) {
    date.julian_day_ = static_cast<int>(julian_day);
  }
  return date;
}

Date Date::Today() { return DateTime::Now().date(); }

int Date::year() const { return empty() ? 0 : static_cast<int>(CalendarDay(julian_day_).year()); }

int Date::month() const {
  return empty() ? 0 : static_cast<int>(static_cast<unsigned>(CalendarDay(julian_day_).month()));
}

int Date::day() const {
  return empty() ? 0 : static_cast<int>(static_cast<unsigned>(CalendarDay(julian_day_).day()));
}

int Date::weekday() const { return empty() ? 0 : (julian_day_ + 1) % 7 + 1; }

Date Date::PlusDays(std::int64_t days) const {
  if (empty()) return {};
  return FromJulianDay(julian_day_ + std::min<std::int64_t>(days, kLastJulianDay));
}

DateTime::DateTime(Date date, std::int64_t seconds_after_midnight) {
  const std::int64_t rest = seconds_after_midnight % kSecondsPerDay;
  date_ = date.PlusDays(seconds_after_midnight / kSecondsPerDay - (rest < 0 ? 1 : 0));
  if (!date_.empty()) seconds_ = static_cast<int>(rest < 0 ? rest + kSecondsPerDay : rest);
}

DateTime DateTime::FromParts(Date date, int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  return DateTime(date, hour * 3600 + minute * 60 + second);
}

DateTime DateTime::Now() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) return {};
  return FromParts(Date::FromParts(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday),
                   local->tm_hour, local->tm_min, std::min(local->tm_sec, 59));
}

}  // namespace runtime
