// The progress text of a long transfer.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace loader {

// Up to three lines, parted by carriage returns and chosen by the letters of `format` (any case):
//   P  "512 out of 1024 complete"
//   S  "Started 10:00:00AM"
//   R  " (about 1 minute remaining)"
//   D  holds the last line back during the first five seconds.
// `marker` keeps the start time between calls and begins as 0. Until it, `progress` and `total` are
// all known, it is set to `now` and only the first line is given. Times are seconds since midnight.
std::string TimeLeft(double& marker, int64_t progress, int64_t total, std::string_view format,
                     double now);

}  // namespace loader
