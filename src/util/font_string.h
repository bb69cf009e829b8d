#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

// A font string is "name,size,style", such as "Courier New,12,BI". The style holds B for bold, I
// for italic, U for underline and S for strikeout, or is N. What is left out reads as "ARIAL,10,N".
namespace util {

// `attribute` is "NAME" (or "FONT"), "SIZE" or a style letter; any other changes nothing. Gives the
// new font string, with all three parts, and also stores it in `font`.
std::string SetFontAttr(std::string& font, std::string_view attribute, const runtime::Value& value);

// The name as a text, the size as a number, a style letter as a logical, or for "STYLE" all the
// letters. False for any other attribute.
runtime::Value GetFontAttr(std::string_view font, std::string_view attribute);

// Sets those of FontName, FontSize, FontBold, FontItalic and FontUnderline that the control has.
void ApplyFont(std::string_view font, runtime::Object& control);

// The letters B, I and U for the control's font; empty when it has none of them or is no object.
std::string FontStyle(const runtime::Value& control);

}  // namespace util
