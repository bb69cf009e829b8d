#pragma once

#include <string>

namespace util {

// A bias is universal time less local time, in minutes.
struct TimeZone {
  int bias = 0;
  int current_bias = 0;          // With daylight saving time, while that is in force.
  std::string name = "Unknown";  // Of standard time; known only for zones that change their clocks.
};

TimeZone GetTimeZone();

}  // namespace util
