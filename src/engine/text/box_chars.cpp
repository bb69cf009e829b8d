/*
 * Finds the bytes that IsBoxDrawingChar accepts and rewrites each as a field tag holding its
 * decimal code, while other bytes are copied unchanged.
 */
#include "engine/text/box_chars.h"

#include "engine/text/byte_search.h"

namespace engine {

bool HasBoxDrawingChars(std::string_view text) {
  return LengthBefore(text, [](char c) { return IsBoxDrawingChar(c); }) < text.size();
}

std::string BoxCharsToLineFields(std::string_view text) {
  std::string converted;
  for (const char c : text) {
    if (IsBoxDrawingChar(c)) {
      converted += R"({FIELD CODE="LINE" CHAR="#)";
      // Where char is signed, 179 would otherwise come out as -77.
      converted += std::to_string(static_cast<unsigned char>(c));
      converted += R"("})";
    } else {
      converted += c;
    }
  }
  return converted;
}

}  // namespace engine
