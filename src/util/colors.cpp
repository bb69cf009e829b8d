#include "util/colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/ascii.h"
#include "runtime/conversion.h"

namespace util {
namespace {

constexpr double Rgb(double red, double green, double blue) {
  return red + (256 * green) + (65536 * blue);
}

struct NamedColor {
  std::string_view name;
  double color;
};

constexpr auto kColors = std::to_array<NamedColor>({
    {"BLACK", Rgb(0, 0, 0)},          {"LTBLACK", Rgb(64, 64, 64)},
    {"DKGRAY", Rgb(64, 64, 64)},      {"GRAY", Rgb(192, 192, 192)},
    {"LTGRAY", Rgb(192, 192, 192)},   {"WHITE", Rgb(255, 255, 255)},
    {"SILVER", Rgb(128, 128, 128)},   {"DKWHITE", Rgb(128, 128, 128)},
    {"RED", Rgb(255, 0, 0)},          {"MAROON", Rgb(128, 0, 0)},
    {"DKRED", Rgb(128, 0, 0)},        {"BLUE", Rgb(0, 0, 255)},
    {"NAVY", Rgb(0, 0, 128)},         {"DKBLUE", Rgb(0, 0, 128)},
    {"GREEN", Rgb(0, 255, 0)},        {"OLIVE", Rgb(0, 128, 0)},
    {"DKGREEN", Rgb(0, 128, 0)},      {"LIME", Rgb(64, 255, 64)},
    {"FUCHSIA", Rgb(255, 0, 255)},    {"MAGENTA", Rgb(255, 0, 255)},
    {"PURPLE", Rgb(128, 0, 128)},     {"DKMAGENTA", Rgb(128, 0, 128)},
    {"AQUA", Rgb(0, 255, 255)},       {"CYAN", Rgb(0, 255, 255)},
    {"TEAL", Rgb(0, 128, 128)},       {"DKCYAN", Rgb(0, 128, 128)},
    {"YELLOW", Rgb(255, 255, 0)},     {"DKYELLOW", Rgb(128, 128, 0)},
    {"LTYELLOW", Rgb(225, 255, 150)}, {"CANARY", Rgb(225, 255, 150)},
});

std::optional<double> ParseComponents(std::string_view text) {
  std::vector<double> levels;
  for (const std::string_view piece : base::Split(text, ',')) {
    const std::optional<double> level = runtime::ParseNumber(piece);
    if (!level || *level < 0 || *level >= 256) return std::nullopt;
    levels.push_back(std::floor(*level));
  }
  if (levels.size() != 3) return std::nullopt;
  return Rgb(levels[0], levels[1], levels[2]);
}

}  // namespace

double RGBColor(std::string_view color, double fallback) {
  std::string text = base::ToUpper(base::Trim(color));
  text = base::ReplaceAll(base::ReplaceAll(text, "LIGHT ", "LT"), "DARK ", "DK");
  const auto* named = std::ranges::find_if(
      kColors, [&](const NamedColor& entry) { return text.starts_with(entry.name); });
  if (named != kColors.end()) return named->color;
  return ParseComponents(text).value_or(runtime::ParseNumber(text).value_or(fallback));
}

std::string RGBColors() {
  return "Black,Light Black,Dark Gray,Gray,Light Gray,White,Silver,Dark White,Red,Maroon,Dark Red,"
         "Fuchsia,Magenta,Purple,Dark Magenta,Blue,Navy,Dark Blue,Aqua,Cyan,Teal,Dark Cyan,Green,"
         "Olive,Dark Green,Lime,Yellow,Dark Yellow,Light Yellow,Canary";
}

std::string FG(std::string_view pair) {
  const std::size_t slash = pair.find('/');
  return slash == std::string_view::npos ? "" : std::string(pair.substr(0, slash));
}

std::string BG(std::string_view pair) {
  const std::size_t slash = pair.find('/');
  return std::string(slash == std::string_view::npos ? pair : pair.substr(slash + 1));
}

}  // namespace util
