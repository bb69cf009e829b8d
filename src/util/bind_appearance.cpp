#include "runtime/binding/bind.h"
#include "runtime/conversion.h"
#include "util/colors.h"
#include "util/font_string.h"
#include "util/library.h"
#include "util/toolbars.h"

namespace util {

void BindAppearance(runtime::Library& library) {
  using runtime::Bind;
  using runtime::Value;
  Bind(library, "RGBColor", [](const Value& color, std::optional<double> fallback) {
    return RGBColor(runtime::ToText(color), fallback.value_or(0));
  });
  Bind(library, "RGBColors", &RGBColors);
  Bind(library, "FG", &FG);
  Bind(library, "BG", &BG);
  Bind(library, "FontStyle", &FontStyle);
  Bind(library, "SetFontAttr", &SetFontAttr);
  Bind(library, "GetFontAttr", &GetFontAttr);
  Bind(library, "ApplyFont",
       [](const runtime::Settings& settings, const Value& font, const Value& control) {
         runtime::Assert(settings, font.is_text() && control.is_object(),
                         "Bad parameter given to ApplyFont");
         const std::string& text = font.text();
         if (control.is_object()) ApplyFont(text, *control.object());
       });
  Bind(library, "HideToolbars", &HideToolbars);
  Bind(library, "RestToolbars", &RestToolbars);
}

}  // namespace util
