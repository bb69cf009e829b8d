// The mark-up's words for colours and fill styles. All are case-blind.
#pragma once

#include <string>
#include <string_view>

#include "engine/drawing/settings.h"

namespace engine {

// Reads a colour word, "#RRGGBB" or a decimal colour value; anything else gives `fallback`. When
// `use_color` is false the result is the grey that stands for that colour in monochrome output.
Color ParseColor(std::string_view text, Color fallback, bool use_color);

// A text that ParseColor reads back: one of sixteen words, or else "#RRGGBB".
std::string ColorName(Color color);

// Reads a fill word such as SOLID or HATCH, or a text that starts with one of + X - | / and the
// backslash; anything else gives `fallback`. The text is not trimmed.
BrushStyle ParseBrushStyle(std::string_view text, BrushStyle fallback);

}  // namespace engine
