#include "util/win/time_zone.h"

#include "win32/text.h"
#include "win32/windows_api.h"

namespace util {

TimeZone GetTimeZone() {
  TIME_ZONE_INFORMATION record{};
  const DWORD period = GetTimeZoneInformation(&record);
  TimeZone zone{.bias = record.Bias, .current_bias = record.Bias};
  if (period == TIME_ZONE_ID_STANDARD || period == TIME_ZONE_ID_DAYLIGHT) {
    zone.name = win32::Narrow(record.StandardName);
    zone.current_bias +=
        period == TIME_ZONE_ID_DAYLIGHT ? record.DaylightBias : record.StandardBias;
  }
  return zone;
}

runtime::DateTime SystemLocalTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const auto today = runtime::Date::FromParts(now.wYear, now.wMonth, now.wDay);
  return runtime::DateTime::FromParts(today, now.wHour, now.wMinute, now.wSecond);
}

}  // namespace util
