/*
 * Turns dates, months and weekdays into text and reads months and years back out of text.
 * GetDateString supplies a picture for a format name, and DateStr fills such a picture one letter
 * at a time. MonStr and DOWtoStr take their names through Numbered, so a number out of range gives
 * an empty name there.
 */
#include "util/date_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "util/picture.h"
#include "util/split.h"

namespace util {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

struct NamedPicture {
  std::string_view name;
  std::string_view picture;
};

constexpr std::string_view kDefaultPicture = "mm/DD/YYYY";
// Searched from the top by prefix, so a text may go on after the name: "German style" still finds
// GERMAN.
constexpr auto kPictures = std::to_array<NamedPicture>({
    {"AMERICAN", "MM/DD/YYYY"},
    {"ANSI", "yyyy.mm.dd"},
    {"BRITISH", "dd/mm/yyyy"},
    {"FRENCH", "dd/mm/yyyy"},
    {"GERMAN", "dd.mm.yyyy"},
    {"ITALIAN", "dd-mm-yyyy"},
    {"JAPAN", "yyyy/mm/dd"},
    {"TAIWAN", "yyyy/mm/dd"},
    {"USA", "mm-dd-yyyy"},
    {"MDY", "mm/dd/yyyy"},
    {"DMY", "dd/mm/yyyy"},
    {"YMD", "yyyy/mm/dd"},
    {"SHORT", kDefaultPicture},
    {"LONG", kDefaultPicture},
});

// The name with this number, counted from 1; empty when there is none.
std::string_view Numbered(std::span<const std::string_view> names, double number) {
  const bool known = number >= 1 && number <= static_cast<double>(names.size());
  // The range is checked before the cast, which would be undefined for a huge number or NaN. A
  // fraction such as 2.5 has no name.
  return known && number == std::floor(number) ? names[static_cast<std::size_t>(number) - 1] : "";
}

int YearAsShown(std::string_view picture, int year) {
  // The longest run is tested first, since "yyyy" contains the shorter ones too. For 2024 the
  // results are 2024, then 24 for "yyy" and "yy", and 4 for a single letter.
  if (base::ContainsIgnoreCase(picture, "yyyy")) return year;
  if (base::ContainsIgnoreCase(picture, "yyy")) return year % 1000;
  return year % (base::ContainsIgnoreCase(picture, "yy") ? 100 : 10);
}

}  // namespace

std::string DateStr(std::string_view picture, runtime::Date date) {
  std::string text(picture);
  const auto fill = [&](char letter, int number) {
    text = date.empty() ? FmtTrans(text, letter, " ") : FmtTrans(text, letter, number);
  };
  // The order does no harm: what is filled in is digits or blanks, which hold no letter for a
  // later step to replace.
  fill('M', date.month());
  fill('D', date.day());
  fill('Y', YearAsShown(picture, date.year()));
  return text;
}

std::string GetDateString(std::string_view name) {
  const std::string upper = base::ToUpper(base::Trim(name));
  for (const NamedPicture& entry : kPictures) {
    if (upper.starts_with(entry.name)) return std::string(entry.picture);
  }
  const bool is_picture =
      base::Contains(upper, "MM") || base::Contains(upper, "DD") || base::Contains(upper, "YY");
  // The trimmed capitals serve the test alone, and a picture goes back with its own case and
  // blanks.
  return std::string(is_picture ? name : kDefaultPicture);
}

double DateStrYear(const runtime::Settings& settings, std::string_view text) {
  using enum runtime::DateFormat;
  // The first character that is neither digit nor blank separates the parts. "12.05.2024" is cut
  // at the dots, while "12 05 2024" falls back to blanks.
  const std::size_t mark = text.find_first_not_of("0123456789 ");
  const std::string_view separator = mark == std::string_view::npos ? " " : text.substr(mark, 1);
  const std::vector<std::string> pieces = Split(base::Trim(text), separator);
  const runtime::DateFormat format = settings.date_format;
  // The year stands first in these three formats and third in the rest.
  const std::size_t index = format == kAnsi || format == kJapan || format == kYmd ? 0 : 2;
  if (index >= pieces.size()) return runtime::Date::Today().year();
  return runtime::LeadingNumber(pieces[index]);
}

std::string MonStr(double month) {
  const std::string_view name = Numbered(kMonths, month);
  // Nine is the length of "September", the longest name.
  return base::PadRight(name, name.empty() ? 3 : 9);
}

int MonNum(std::string_view text) {
  // Three letters tell all months apart. "marble" gives 3, but "Ma" is too short and gives 0.
  const auto* month = std::ranges::find_if(kMonths, [&](std::string_view name) {
    return base::StartsWithIgnoreCase(text, name.substr(0, 3));
  });
  return month == kMonths.end() ? 0 : static_cast<int>(month - kMonths.begin()) + 1;
}

std::string DOWtoStr(double day, std::optional<double> first_day) {
  if (first_day) {
    const double offset = day - *first_day;
    // Rounding down keeps the result from 1 to 7 for negative offsets too. Day 1 with first day 2
    // has offset -1, so -1 + 7 + 1 = 7, Saturday.
    day = offset - (7 * std::floor(offset / 7)) + 1;
  }
  return std::string(Numbered(kWeekdays, day));
}

}  // namespace util
