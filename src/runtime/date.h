#pragma once

#include <compare>
#include <cstdint>

namespace runtime {

// A day of the Gregorian calendar in the years 1 to 9999, or the empty date. The empty date has
// year, month and day 0 and comes before every other.
class Date {
 public:
  Date() = default;

  // Both give the empty date when there is no such day.
  static Date FromParts(int year, int month, int day);
  static Date FromJulianDay(std::int64_t julian_day);
  static Date Today();

  bool empty() const { return julian_day_ == 0; }
  int julian_day() const { return julian_day_; }
  int year() const;
  int month() const;
  int day() const;
  int weekday() const;  // 1 is Sunday; 0 for the empty date.

  // The empty date stays empty.
  Date PlusDays(std::int64_t days) const;

  friend std::strong_ordering operator<=>(Date, Date) = default;

 private:
  int julian_day_ = 0;
};

// A date with a local time of day in whole seconds; empty when its date is.
class DateTime {
 public:
  static constexpr int kSecondsPerDay = 24 * 60 * 60;

  DateTime() = default;
  // Seconds beyond the day, in either direction, carry into the date.
  explicit DateTime(Date date, std::int64_t seconds_after_midnight = 0);

  // Empty when the time of day is impossible.
  static DateTime FromParts(Date date, int hour, int minute, int second);
  static DateTime Now();

  bool empty() const { return date_.empty(); }
  Date date() const { return date_; }
  int seconds_after_midnight() const { return seconds_; }
  int hour() const { return seconds_ / 3600; }
  int minute() const { return seconds_ / 60 % 60; }
  int second() const { return seconds_ % 60; }

  friend std::strong_ordering operator<=>(DateTime, DateTime) = default;

 private:
  Date date_;
  int seconds_ = 0;
};

}  // namespace runtime
