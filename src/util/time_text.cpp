/*
 * Converts between minutes after midnight and text, and compares intervals. TimeStr fills a
 * picture one letter at a time. StrToMin drops spaces and case, takes hours and minutes from
 * around a colon or from the digits alone, and then settles the half of the day.
 */
#include "util/time_text.h"

#include <algorithm>
#include <iterator>

#include "base/ascii.h"
#include "base/rounding.h"
#include "runtime/conversion.h"
#include "util/picture.h"

namespace util {
namespace {

constexpr int kNoon = 12 * 60;

struct Clock {
  double hours;
  double minutes;
};

Clock ReadDigits(std::string_view digits) {
  // Three digits have a one-digit hour: "930" is 9 and 30, "1230" is 12 and 30. Digits after the
  // minutes are ignored.
  const std::size_t hour_digits = digits.size() == 3 ? 1 : std::min<std::size_t>(digits.size(), 2);
  return {runtime::LeadingNumber(digits.substr(0, hour_digits)),
          runtime::LeadingNumber(digits.substr(hour_digits, 2))};
}

// Of the first "A" and the first "P" the later one decides.
bool IsAfternoon(std::string_view text, double hours) {
  // Adding 1 turns "not found" into 0, so the two are equal only when both letters are absent.
  const std::size_t a = text.find('A') + 1;  // 0 when absent.
  const std::size_t p = text.find('P') + 1;
  if (a != p) return p > a;
  return (hours >= 1 && hours <= 8) || hours == 12;
}

}  // namespace

std::string TimeStr(std::string_view picture, int minutes) {
  const std::size_t mark = picture.find_first_of("Tt");
  const bool twelve_hours = mark != std::string_view::npos;
  if (minutes < 0) {
    std::string blank = FmtTrans(FmtTrans(picture, 'H', " "), 'M', " ");
    if (twelve_hours) blank[mark] = ' ';
    return blank;
  }
  // Counts past a day start again: 1500 is shown as 60.
  minutes %= 2 * kNoon;
  // Hour 0 gives 12, 12 stays 12 and 13 gives 1.
  const int hours = twelve_hours ? ((minutes / 60 + 11) % 12) + 1 : minutes / 60;
  std::string text = FmtTrans(FmtTrans(picture, 'H', hours), 'M', minutes % 60);
  if (!twelve_hours) return text;
  const std::string half = minutes < kNoon ? "a" : "p";
  return FmtTrans(text, 'T', picture[mark] == 'T' ? base::ToUpper(half) : half);
}

int StrToMin(std::string_view text) {
  const std::string packed = base::ToUpper(base::ReplaceAll(text, " ", ""));
  if (packed.empty()) return -1;
  std::string digits;
  std::ranges::copy_if(packed, std::back_inserter(digits), base::IsDigit);
  const std::size_t colon = packed.find(':');
  // Only a text without digits or a colon is read as a word: N is noon, and M, further down, is
  // midnight.
  if (colon == std::string::npos && digits.empty() && packed.starts_with('N')) return kNoon;

  Clock clock = ReadDigits(digits);
  if (colon != std::string::npos) {
    // The minutes end at the first non-digit, so "3:05p" gives 05.
    const std::size_t end = packed.find_first_not_of("0123456789", colon + 1);
    clock = {runtime::LeadingNumber(packed),
             runtime::LeadingNumber(packed.substr(colon + 1, end - colon - 1))};
  } else if (digits.empty() && packed.starts_with('M')) {
    return 0;
  }
  // Hours above 12 are already on the 24-hour clock. Otherwise 12 counts as 0 before the half is
  // added: "12a" gives 0, "3:00" gives 900 and "930" gives 570.
  if (clock.hours <= 12) {
    const bool afternoon = IsAfternoon(packed, clock.hours);
    clock.hours = (clock.hours == 12 ? 0 : clock.hours) + (afternoon ? 12 : 0);
  }
  return base::Truncate((clock.hours * 60) + clock.minutes);
}

bool TimeOverlaps(double start1, double length1, double start2, double length2) {
  // An interval of length 0 strictly inside another does overlap it.
  return start1 + length1 > start2 && start2 + length2 > start1;
}

}  // namespace util
