// The line and block characters of code page 437. The ANSI fonts have letters at these codes, so
// each is turned into a field that is drawn with the pen.
#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr bool IsBoxDrawingChar(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 179 && code <= 223;
}

bool HasBoxDrawingChars(std::string_view text);

// Replaces each such byte, also inside tags, by a tag like {FIELD CODE="LINE" CHAR="#179"}.
std::string BoxCharsToLineFields(std::string_view text);

}  // namespace engine
