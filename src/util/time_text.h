#pragma once

#include <string>
#include <string_view>

// Times of day, counted in minutes after midnight. A negative count means "no time".
namespace util {

// Writes a time through a picture (see picture.h) of H, M and T. With a T, which receives "a" or
// "p" in its own case, the hours count from 1 to 12: "HH:MMT" gives "01:05P".
std::string TimeStr(std::string_view picture, int minutes);

// Reads a time as people type it: "3:00", "930", "12a", "noon". Without an "a" or a "p", the hours
// 12 and 1 to 8 are in the afternoon. An empty text gives -1.
int StrToMin(std::string_view text);

// Intervals that only touch do not overlap.
bool TimeOverlaps(double start1, double length1, double start2, double length2);

}  // namespace util
