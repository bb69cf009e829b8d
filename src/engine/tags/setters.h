#pragma once

// Changes to the current span's font, pen and fill, shared by the font, pen and span tags. Those
// that take an attribute's upper-cased value change nothing for a blank one.

#include <optional>
#include <string_view>

#include "engine/layout/pass.h"

namespace engine {

// These three change the line height too, unless that is fixed. SetFontName passes over a face that
// the printer does not have; UseFace asks no questions.
void UseFace(Pass& pass, std::string_view name);
void SetFontName(Pass& pass, std::string_view name);
void SetFontSize(Pass& pass, int points);

void SetFontColor(Pass& pass, std::string_view value);
void SetFontRotation(Pass& pass, std::string_view value);

// Giving text a background colour makes a clear background solid. An unknown colour is white, and
// an unknown style is clear.
void SetBackColor(Pass& pass, std::string_view value);
void SetBackStyle(Pass& pass, std::string_view value);

// For pen and fill, an unknown word changes nothing either.
void SetPenColor(Pass& pass, std::string_view value);
void SetPenWidth(Pass& pass, std::string_view value);
void SetPenMode(Pass& pass, std::string_view value);
void SetPenStyle(Pass& pass, std::string_view value);
void SetFillColor(Pass& pass, std::string_view value);
void SetFillStyle(Pass& pass, std::string_view value);

// The style words that {PEN} and {LINE} have in common.
std::optional<PenStyle> ParsePenStyle(std::string_view word);

}  // namespace engine
