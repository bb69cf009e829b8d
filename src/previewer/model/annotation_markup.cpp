#include "previewer/model/annotation_markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/ascii.h"
#include "engine/text/color_words.h"

namespace previewer {
namespace {

constexpr std::string_view kBraceEntity = "&lbrace;";
constexpr std::string_view kEqualsEntity = "&#61;";
constexpr int kSignificantDigits = 15;

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

std::string Wrap(bool wanted, const std::string& tag, const std::string& text) {
  return wanted ? "{" + tag + "}" + text + "{/" + tag + "}" : text;
}

std::string TextSpan(std::string_view name, const StyledText& block, engine::PagePoint place,
                     std::string_view last_attributes) {
  std::string span = "{SPAN" + Attribute("CLASS", "AutoText") + Attribute("NAME", name);
  span += " PRINTABLE NOCLIP" + Attribute("FontName", block.font_name);
  span += Attribute("FontSize", std::to_string(block.size));
  span += Attribute("FontColor", std::to_string(block.color));
  if (block.rotation != 0) span += Attribute("ROTATE", std::to_string(block.rotation) + "deg");
  span += " TOP=" + InchesText(place.y) + "in LEFT=" + InchesText(place.x) + "in";
  span += std::string(last_attributes) + "}";
  span += Wrap(block.bold, "B",
               Wrap(block.italic, "I", Wrap(block.underline, "U", GuardText(block.text))));
  return span + "{/SPAN}";
}

std::string PointText(engine::PagePoint point) {
  return InchesText(point.x) + "in," + InchesText(point.y);
}

std::string FillAttributes(const ShapeStyle& style) {
  if (!style.filled) return Attribute("FILLSTYLE", "CLEAR");
  return Attribute("FILLCOLOR", engine::ColorName(style.color)) + Attribute("FILLSTYLE", "SOLID");
}

std::string NumberText(double value, std::chars_format format) {
  std::array<char, 400> digits{};  // Enough for the largest double written out in full.
  const auto written =
      std::to_chars(digits.begin(), digits.end(), value, format, kSignificantDigits);
  return {digits.begin(), written.ptr};
}

}  // namespace

std::string NewTextSpan(int number, const StyledText& block, engine::PagePoint place) {
  return TextSpan("AutoText" + std::to_string(number), block, place, Attribute("ALIGN", "LEFT"));
}

std::string EditedTextSpan(std::string_view name, const StyledText& block,
                           engine::PagePoint place) {
  return TextSpan(name, block, place, "");
}

std::string ShapeSpan(const Shape& shape) {
  const std::string width = Attribute("WIDTH", std::to_string(shape.style.width) + "pt");
  const std::string color = Attribute("COLOR", engine::ColorName(shape.style.color));
  const std::string ends =
      Attribute("FROM", PointText(shape.from)) + Attribute("TO", PointText(shape.to));
  const std::string span = "{SPAN" + Attribute("CLASS", "AUTOSHAPE");
  if (shape.kind == ShapeKind::kLine) {
    return span + "}{LINE ABSOLUTE " + width + color + ends + "}{/SPAN}";
  }

  const std::string pen = "{PEN" + width + FillAttributes(shape.style) + color + "}";
  if (shape.kind == ShapeKind::kBox) {
    return span + " ABSOLUTE TOP=0 LEFT=0}" + pen + "{RECTANGLE " + ends + "}{/PEN}{/SPAN}";
  }
  return span + "}" + pen + "{OVAL ABSOLUTE " + ends + "}{/PEN}{/SPAN}";
}

std::string GuardText(std::string_view typed) {
  const size_t last_closer = typed.rfind('}');
  std::string stored;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '{' && (last_closer == std::string_view::npos || last_closer < i)) {
      stored += kBraceEntity;
    } else if (typed[i] == '=' && base::EndsWithIgnoreCase(typed.substr(0, i), "DATA")) {
      stored += kEqualsEntity;
    } else {
      stored += typed[i];
    }
  }
  return stored;
}

std::string UnguardText(std::string_view stored) {
  const std::string typed =
      base::ReplaceAll(base::ReplaceAll(stored, kBraceEntity, "{"), kEqualsEntity, "=");
  // Entities that the user typed must stay entities, or they would come back as a tag.
  return GuardText(typed) == stored ? typed : std::string(stored);
}

std::string InchesText(double inches, char decimal_point) {
  std::string text = NumberText(inches, std::chars_format::general);
  if (base::Contains(text, "e")) {
    const std::string written_out = NumberText(inches, std::chars_format::fixed);
    text = base::TrimRight(base::TrimRight(written_out, "0"), ".");
  }
  std::replace(text.begin(), text.end(), '.', decimal_point);
  return text;
}

std::optional<double> ParseInches(std::string_view text, char decimal_point) {
  std::string number(base::Trim(text));
  if (number.starts_with('+')) number.erase(0, 1);
  std::replace(number.begin(), number.end(), decimal_point, '.');

  double inches = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, inches);
  if (error != std::errc() || stop != end || !std::isfinite(inches)) return std::nullopt;
  return inches;
}

}  // namespace previewer
