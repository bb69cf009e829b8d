/*
 * Turns the mark-up's lengths, points and angles into inches and radians. ParseMeasure splits off
 * sign and digits and leaves the unit to ToInches; ParsePoint splits at the comma and has
 * ReadCoordinate place each half in a frame, with ParseMeasure reading the numbers. Lengths fall
 * back to 0 or a default, whereas ParseAngle and ParseWholeNumber can throw.
 */
#include "engine/tags/measures.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/ascii.h"
#include "engine/text/attributes.h"
#include "engine/text/str_funcs.h"
#include "engine/word_table.h"

namespace engine {
namespace {

// An inch is 2.54 centimetres or 72 points, so these are 1 / 2.54 and 1 / 72.
constexpr double kInchesPerCentimetre = 0.3937007874015748;
constexpr double kInchesPerPoint = 0.013888888888888888;

// ParseMeasure answers these words with the edge's place on the page, not with a distance from the
// span's corner.
constexpr Word<double PageBox::*> kEdges[] = {
    {"TOP", &PageBox::Top},     {"LEFT", &PageBox::Left},   {"BOTTOM", &PageBox::Bottom},
    {"BOTT", &PageBox::Bottom}, {"RIGHT", &PageBox::Right},
};

// In degrees.
constexpr Word<double> kCompass[] = {
    {"RIGHT", 0},  {"E", 0},   {"EAST", 0},    {"ENE", 22.5},  {"NE", 45},  {"NNE", 67.5},
    {"UP", 90},    {"N", 90},  {"NORTH", 90},  {"NNW", 112.5}, {"NW", 135}, {"WNW", 157.5},
    {"LEFT", 180}, {"W", 180}, {"WEST", 180},  {"WSW", 202.5}, {"SW", 225}, {"SSW", 247.5},
    {"DOWN", 270}, {"S", 270}, {"SOUTH", 270}, {"SSE", 292.5}, {"SE", 315}, {"ESE", 337.5},
};

// The leading run of `characters`, and the rest.
std::pair<std::string_view, std::string_view> SplitAfter(std::string_view text,
                                                         std::string_view characters) {
  // When every character matches, the search gives npos; the minimum turns that into the full
  // length and leaves an empty rest.
  const std::size_t length = std::min(text.find_first_not_of(characters), text.size());
  return {text.substr(0, length), text.substr(length)};
}

// The whole text must be one number: "1.2.3" stops at the second point and gives 0, as does an
// empty text.
double DecimalOrZero(std::string_view digits) {
  double number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number);
  return result.ptr == end && result.ec == std::errc() ? number : 0;
}

double ToRadians(double degrees) { return degrees * 2 * std::numbers::pi / 360; }

}  // namespace

double Measures::ParseMeasure(std::string_view text, Axis axis) const {
  if (const auto edge = LookUp(kEdges, text)) return span_.**edge;

  const bool negative = text.starts_with('-');
  // The sign is taken off here because SplitAfter is given only digits and the point. "-2cm"
  // becomes 2 with the unit "CM", then -2 * 0.3937, about -0.787 inches.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto [digits, unit] = SplitAfter(text, ".0123456789");
  const double number = DecimalOrZero(digits);
  return ToInches(negative ? -number : number, base::ToUpper(unit), axis);
}

double Measures::ToInches(double number, std::string_view unit, Axis axis) const {
  const bool across = axis == Axis::kX;
  if (unit.starts_with('C')) return number * kInchesPerCentimetre;
  // Points must be tested before the bare P below, which takes every other unit with that initial
  // as pixels. At 600 pixels per inch, "300px" is 0.5.
  if (unit.starts_with("PT") || unit.starts_with("POINTS")) return number * kInchesPerPoint;
  if (unit.starts_with('P')) return number / (across ? page_.PpiX : page_.PpiY);
  if (unit == "%") return number * 0.01 * (across ? span_.Width() : span_.Height());
  if (unit == "%%") return number * 0.01 * (across ? root_.Width() : root_.Height());
  if (unit == "%%A") return number * 0.01 * (across ? page_.PageWidthIn : page_.PageHeightIn);
  // Any other unit, or none, leaves the number as inches.
  return number;
}

double Measures::GetMeasureAttr(std::string_view tag, std::string_view names, Axis axis,
                                double fallback) const {
  const std::string_view value = GetAttr(tag, names);
  // The fallback is only for a blank value; text that is present but unreadable gives 0.
  return StrIsBlank(value) ? fallback : ParseMeasure(value, axis);
}

PagePoint Measures::ParsePoint(PagePoint fallback, std::string_view text, bool absolute) const {
  PagePoint point = fallback;
  // Without a comma nothing is read, and the fallback comes back whole.
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
    ReadCoordinate(point, text.substr(0, comma), Axis::kX, absolute);
    ReadCoordinate(point, text.substr(comma + 1), Axis::kY, absolute);
  }
  return point;
}

// An edge word sets the coordinate that it names, on whichever side of the comma it stands.
void Measures::ReadCoordinate(PagePoint& point, std::string_view part, Axis axis,
                              bool absolute) const {
  if (StrIsBlank(part)) return;
  const std::string text = base::ToUpper(StrTrim(part));
  // The frame moves only the starting corner. With the span's corner at (2, 3), "1,0.5" is (3,
  // 3.5), or (1, 0.5) when absolute; percentages still go by the span or root as their unit says.
  const PageBox frame = absolute ? PageBox{0, 0, page_.PageWidthIn, page_.PageHeightIn} : span_;
  if (text == "LEFT") {
    point.x = frame.Left;
  } else if (text == "RIGHT") {
    point.x = frame.Right;
  } else if (text == "TOP") {
    point.y = frame.Top;
  } else if (text == "BOTTOM" || text == "BOT") {
    point.y = frame.Bottom;
  } else if (axis == Axis::kX) {
    point.x = frame.Left + ParseMeasure(text, axis);
  } else {
    point.y = frame.Top + ParseMeasure(text, axis);
  }
}

double ParseAngle(std::string_view text) {
  const std::string word = base::ToUpper(StrTrim(text));
  // The minus sign counts as a digit wherever it stands, so "1-2" reaches ParseWholeNumber in one
  // piece and is refused there.
  const auto [digits, rest] = SplitAfter(word, "-0123456789");
  if (digits.empty()) return ToRadians(LookUp(kCompass, word).value_or(0));

  const int number = ParseWholeNumber(digits);
  const std::string_view unit = StrTrim(rest);
  if (unit == "R" || unit == "RAD" || unit == "PIR" || unit == "PIRAD") {
    // A negative angle gets one full turn added: "-1R" becomes 1 half-turn, and "-90" below
    // becomes 270 degrees.
    return (number < 0 ? number + 2 : number) * std::numbers::pi;
  }
  return ToRadians(number < 0 ? number + 360 : number);
}

int ParseWholeNumber(std::string_view text) {
  const auto number = base::ParseInt(text);
  // The range check comes before the narrowing cast, so a number too large for int throws instead
  // of wrapping. The message quotes at most 50 characters of the text.
  if (!number || !std::in_range<int>(*number)) {
    throw std::runtime_error("\"" + std::string(StrLeft(text, 50)) + "\" is not a whole number.");
  }
  return static_cast<int>(*number);
}

}  // namespace engine
