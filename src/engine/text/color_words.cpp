/*
 * Turns colour and fill words into values, and colours back into text. Numbers are tried before
 * words. In monochrome, a number becomes the average of its three parts, whereas a word takes the
 * grey listed beside it in the table. Both tables are searched from the top, so the order of their
 * rows decides between equal entries.
 */
#include "engine/text/color_words.h"

#include <optional>

#include "base/ascii.h"
#include "engine/text/numbers.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

constexpr Color kDarkGrey = 0x808080;
constexpr Color kLightGrey = 0xC0C0C0;

struct ColorWord {
  std::string_view word;
  Color color;
  // Without a grey, the word gives the caller's fallback in monochrome. MAGENTA and FUCHSIA are
  // the same colour, but only FUCHSIA has a grey.
  std::optional<Color> grey;
};

// A colour's own name comes before its synonyms.
constexpr ColorWord kColorWords[] = {
    {"BLACK", kBlack, kBlack},           {"MAROON", 0x000080, kDarkGrey},
    {"RED", 0x0000FF, kDarkGrey},        {"GREEN", 0x008000, kDarkGrey},
    {"OLIVE", 0x008080, kDarkGrey},      {"LIME", 0x00FF00, kLightGrey},
    {"YELLOW", 0x00FFFF, kLightGrey},    {"NAVY", 0x800000, kBlack},
    {"PURPLE", 0x800080, kDarkGrey},     {"TEAL", 0x808000, kDarkGrey},
    {"GRAY", kDarkGrey, kDarkGrey},      {"LTGRAY", kLightGrey, kLightGrey},
    {"BLUE", 0xFF0000, kBlack},          {"MAGENTA", 0xFF00FF, std::nullopt},
    {"AQUA", 0xFFFF00, kLightGrey},      {"WHITE", kWhite, kWhite},
    {"CYAN", 0xFFFF00, std::nullopt},    {"LTBLUE", 0xFFFF00, std::nullopt},
    {"DKGRAY", kDarkGrey, kDarkGrey},    {"FUCHSIA", 0xFF00FF, kDarkGrey},
    {"LTGREEN", 0x00FF00, std::nullopt}, {"SILVER", kLightGrey, kDarkGrey},
};

struct FillWords {
  BrushStyle style;
  std::string_view first_character;
  std::string_view words[3];
};

constexpr FillWords kFillWords[] = {
    {BrushStyle::kSolid, "", {"SOLID"}},
    {BrushStyle::kClear, "", {"CLEAR", "NONE", "TRANSPARENT"}},
    {BrushStyle::kCross, "+", {"CROSS", "HATCH"}},
    {BrushStyle::kDiagonalCross, "X", {"DIAGCROSS", "CROSSHATCH"}},
    {BrushStyle::kHorizontal, "-", {"HORIZONTAL", "HORIZ"}},
    {BrushStyle::kVertical, "|", {"VERTICAL", "VERT"}},
    {BrushStyle::kBackwardDiagonal, "/", {"BDIAGONAL", "BACK"}},
    {BrushStyle::kForwardDiagonal, "\\", {"FDIAGONAL", "FORWARD"}},
};

// Color keeps red in its lowest byte, while "#RRGGBB" has it in the highest. "#FF0000" is read as
// 0xFF0000 and swapped to 0x0000FF, the value of RED.
constexpr Color SwapRedAndBlue(Color color) {
  return MakeColor(BlueOf(color), GreenOf(color), RedOf(color));
}

constexpr Color GreyOf(Color color) {
  // Pure red gives 255 / 3 = 85 for each part, which is darker than the 0x808080 listed for the
  // word RED.
  const Color level = (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3;
  return MakeColor(level, level, level);
}

std::optional<Color> ParseColorNumber(std::string_view text) {
  // A "#" without valid digits after it gives 0, not the caller's fallback.
  if (text.starts_with('#')) return SwapRedAndBlue(static_cast<Color>(ParseHexDef(text, 0)));
  // Decimal values are already in Color's own byte order and are not swapped: 255 is red.
  if (!text.empty() && base::IsDigit(text.front())) return static_cast<Color>(ParseIntDef(text, 0));
  return std::nullopt;
}

}  // namespace

Color ParseColor(std::string_view text, Color fallback, bool use_color) {
  text = StrTrim(text);
  if (const auto number = ParseColorNumber(text)) return use_color ? *number : GreyOf(*number);
  for (const ColorWord& entry : kColorWords) {
    if (base::EqualsIgnoreCase(text, entry.word)) {
      return use_color ? entry.color : entry.grey.value_or(fallback);
    }
  }
  return fallback;
}

std::string ColorName(Color color) {
  for (const ColorWord& entry : kColorWords) {
    // The first row wins, so 0xFFFF00 is written as AQUA and never as CYAN or LTBLUE.
    if (entry.color == color) return std::string(entry.word);
  }
  return '#' + IntToHexPad(static_cast<int>(SwapRedAndBlue(color)), 6);
}

BrushStyle ParseBrushStyle(std::string_view text, BrushStyle fallback) {
  // An empty text has to leave here, because it would equal the unused word slots of the first row
  // and come out as solid.
  if (text.empty()) return fallback;
  for (const FillWords& entry : kFillWords) {
    if (base::EqualsIgnoreCase(text.substr(0, 1), entry.first_character)) return entry.style;
    for (const std::string_view word : entry.words) {
      if (base::EqualsIgnoreCase(text, word)) return entry.style;
    }
  }
  return fallback;
}

}  // namespace engine
