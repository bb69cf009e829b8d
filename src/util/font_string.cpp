/*
 * Reads and changes font strings of the form name, size, style, and carries them over to a
 * control. SetFontAttr and GetFontAttr go through Parse, which supplies defaults for parts left
 * out. ApplyFont splits the string itself and sets the control's properties, and FontStyle gathers
 * style letters back from them.
 */
#include "util/font_string.h"

#include <array>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/object.h"
#include "util/number_text.h"
#include "util/split.h"

namespace util {
namespace {

using runtime::Value;

struct StyleProperty {
  std::string_view letter;
  std::string_view name;
};

// "S" is accepted in a font string but has no entry here, so it does not reach a control.
constexpr auto kStyleProperties =
    std::to_array<StyleProperty>({{"B", "FontBold"}, {"I", "FontItalic"}, {"U", "FontUnderline"}});

struct FontParts {
  std::string name = "ARIAL";
  std::string size = "10";
  std::string style = "N";
};

FontParts Parse(std::string_view font) {
  std::vector<std::string_view> parts = base::Split(font, ',');
  for (std::string_view& part : parts) part = base::Trim(part);
  // Lets "Arial," keep the default size 10. An empty piece in the middle stays, so "Arial,,B" has
  // an empty size.
  if (parts.back().empty()) parts.pop_back();
  FontParts result;
  if (!parts.empty() && !parts[0].empty()) result.name = parts[0];
  if (parts.size() > 1) result.size = parts[1];
  if (parts.size() > 2) result.style = base::ToUpper(parts[2]);
  return result;
}

bool IsName(std::string_view attribute) { return attribute == "NAME" || attribute == "FONT"; }

bool IsStyleLetter(std::string_view attribute) {
  // The length is tested too, since "BU" and the empty text are also contained in "BUIS".
  return attribute.size() == 1 && base::Contains("BUIS", attribute);
}

void SetIfPresent(runtime::Object& control, std::string_view property, const Value& value) {
  // A control may lack the property or use the name for a value of another type, and is then left
  // as it is.
  if (control.HasProperty(property) && control.GetProperty(property).type() == value.type()) {
    control.SetProperty(property, value);
  }
}

}  // namespace

std::string SetFontAttr(std::string& font, std::string_view attribute, const Value& value) {
  FontParts parts = Parse(font);
  const std::string wanted = base::ToUpper(base::Trim(attribute));
  if (IsName(wanted)) {
    parts.name = base::Trim(value.text());
  } else if (wanted == "SIZE") {
    parts.size = aStr(value.number());
  } else if (IsStyleLetter(wanted)) {
    // Erased even when switching on, so that the letter is not doubled: "BI" with B on becomes
    // "IB".
    std::erase(parts.style, wanted.front());
    if (value.logical()) parts.style = base::ReplaceAll(parts.style, "N", "") + wanted;
  }
  // With its last letter switched off, the style would be empty, and "N" takes its place.
  font = parts.name + ',' + parts.size + ',' + (parts.style.empty() ? "N" : parts.style);
  return font;
}

Value GetFontAttr(std::string_view font, std::string_view attribute) {
  const FontParts parts = Parse(font);
  const std::string wanted = base::ToUpper(base::Trim(attribute));
  if (IsName(wanted)) return parts.name;
  if (wanted == "SIZE") return runtime::LeadingNumber(parts.size);
  if (wanted == "STYLE") return parts.style;
  // An unknown attribute ends here as well and gives false.
  return IsStyleLetter(wanted) && base::Contains(parts.style, wanted);
}

void ApplyFont(std::string_view font, runtime::Object& control) {
  const std::vector<std::string> parts = Split(font, ",");
  SetIfPresent(control, "FontName", base::TrimRight(parts[0]));
  SetIfPresent(control, "FontSize", parts.size() > 1 ? runtime::LeadingNumber(parts[1]) : 10);
  for (const auto& [letter, name] : kStyleProperties) {
    // Without a style part, these properties are set to false and do not keep their earlier state.
    SetIfPresent(control, name, parts.size() > 2 && base::Contains(parts[2], letter));
  }
}

std::string FontStyle(const Value& control) {
  if (!control.is_object()) return {};
  runtime::Object& object = *control.object();
  std::string letters;
  for (const auto& [letter, name] : kStyleProperties) {
    if (object.HasProperty(name) && object.GetProperty(name).is_true()) letters += letter;
  }
  return letters;
}

}  // namespace util
