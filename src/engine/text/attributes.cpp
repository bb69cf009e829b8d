/*
 * Cuts tags out of a line and attribute values out of a tag without copying, except when a tag is
 * deleted. GetAttr tries the names in turn; for each, FindAttr locates the name outside quotes and
 * ValueOf reads what follows its equals sign.
 */
#include "engine/text/attributes.h"

#include <algorithm>

#include "base/ascii.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The character that ends a quoted stretch opened by `c`, or 0 when `c` opens none.
constexpr char CloserOf(char c) {
  if (c == '"' || c == '\'') return c;
  return c == '[' ? ']' : '\0';
}

std::string_view UntrimmedTagAt(std::string_view text, std::size_t position) {
  if (position == 0 || position > text.size()) return {};
  const std::string_view rest = text.substr(position - 1);
  const std::size_t close = rest.find('}');
  return close == kNone ? rest : rest.substr(0, close + 1);
}

// The last character is taken to be the closing brace and left out: {LPI=6} has its equals sign at
// index 4 and 7 characters, so one character, 6, remains.
std::string_view ValueOfWholeTag(std::string_view tag) {
  const std::size_t equals = tag.find('=');
  // With nothing after the equals sign, the length computed below would wrap round to a huge
  // number.
  if (equals == kNone || equals + 1 == tag.size()) return {};
  const std::string_view value = tag.substr(equals + 1, tag.size() - equals - 2);
  constexpr std::string_view kWrapping = " \"'";
  const std::size_t first = value.find_first_not_of(kWrapping);
  if (first == kNone) return {};
  return value.substr(first, value.find_last_not_of(kWrapping) - first + 1);
}

// The quoted or bare value at the start of `text`.
std::string_view LeadingValue(std::string_view text) {
  if (text.empty()) return {};
  char closer = CloserOf(text.front());
  if (closer == '\0') {
    closer = ' ';
  } else {
    text.remove_prefix(1);
  }
  std::size_t length = 0;
  while (length < text.size() && text[length] != closer && text[length] != '}') ++length;
  return text.substr(0, length);
}

std::string_view ValueOf(std::string_view tag, std::string_view name) {
  const std::size_t blank = FindAttr(tag, name);
  if (blank == 0) return {};
  // FindAttr gives the blank's position counted from 1, which is also the name's index counted
  // from 0. In {LINE LEFT=2} both are 6.
  const std::string_view rest = tag.substr(blank + name.size());
  if (!rest.starts_with(' ') && !rest.starts_with('=') && !rest.starts_with('}')) return {};
  const std::size_t equals = rest.find('=');
  return equals == kNone ? "TRUE" : LeadingValue(StrTrim(rest.substr(equals + 1)));
}

}  // namespace

std::string_view TagAt(std::string_view text, std::size_t position) {
  return StrTrim(UntrimmedTagAt(text, position));
}

std::string DeleteTagAt(std::string_view text, std::size_t position) {
  // The untrimmed length is used so that blanks at the end of an unclosed tag go too.
  const std::size_t length = UntrimmedTagAt(text, position).size();
  std::string result(text);
  if (length > 0) result.erase(position - 1, length);
  return result;
}

std::size_t FindAttr(std::string_view tag, std::string_view name) {
  for (std::size_t i = 0; i < tag.size(); ++i) {
    if (tag[i] == ' ') {
      if (base::StartsWithIgnoreCase(tag.substr(i + 1), name)) return i + 1;
    } else if (const char closer = CloserOf(tag[i])) {
      i = tag.find(closer, i + 1);
      // An unclosed quote hides the rest of the tag. Without this exit, the loop's increment would
      // wrap to 0 and start over forever.
      if (i == kNone) break;
    }
  }
  return 0;
}

std::string_view GetAttr(std::string_view tag, std::string_view names) {
  if (StrIsBlank(names)) return ValueOfWholeTag(tag);
  while (!names.empty()) {
    std::size_t length = 0;
    while (length < names.size() && names[length] != ';' && names[length] != ',') ++length;
    // An empty name, as between two separators, would match at the first blank.
    if (length > 0) {
      const std::string_view value = ValueOf(tag, names.substr(0, length));
      if (!StrIsBlank(value)) return value;
    }
    // The last name has no separator after it, so the step must not pass the end.
    names.remove_prefix(std::min(length + 1, names.size()));
  }
  return {};
}

}  // namespace engine
