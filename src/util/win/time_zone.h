#pragma once

#include <string>

#include "runtime/date.h"

namespace util {

// A bias is universal time less local time, in minutes.
struct TimeZone {
  int bias = 0;
  int current_bias = 0;          // With daylight saving time, while that is in force.
  std::string name = "Unknown";  // Of standard time; known only for zones that change their clocks.
};

TimeZone GetTimeZone();

// The time in that zone. `DateTime::Now` may differ, since the C library obeys the variable TZ.
runtime::DateTime SystemLocalTime();

}  // namespace util
