/*
 * Breaks text into lines, joins lines, and wraps text to a width. Wrapping first splits the text
 * into paragraphs, then cuts each one on its own, so breaks already in the text survive. Widths
 * count chars, not glyphs.
 */
#include "runtime/screen/text_lines.h"

#include "base/ascii.h"

namespace runtime {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
  }
}

std::string JoinLines(std::span<const std::string> lines, std::string_view line_break) {
  std::string text;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) text += line_break;
    text += line;
  }
  return text;
}

std::vector<std::string> WrapLines(std::string_view text, std::size_t width) {
  std::vector<std::string> paragraphs = SplitLines(text);
  if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();

  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string_view rest = base::TrimRight(paragraph);
    while (rest.size() > width) {
      // One character beyond the width is looked at, so a word that exactly fills the line still
      // finds its blank: "hello world" at width 5 gives "hello" and "world".
      std::string_view line = rest.substr(0, width + 1);
      const std::size_t blank = line.rfind(' ');
      line = base::TrimRight(line.substr(0, blank == std::string_view::npos ? 0 : blank));
      // Without a usable blank the word itself is cut: "abcdefgh" at width 5 gives "abcde" and
      // "fgh".
      if (line.empty()) line = rest.substr(0, width);
      lines.emplace_back(line);
      rest = base::TrimLeft(rest.substr(line.size()));
    }
    lines.emplace_back(rest);
  }
  return lines;
}

}  // namespace runtime
