/*
 * Replaces character entities in a single pass from left to right. DecodeEntities copies the text
 * up to each ampersand and lets AppendEntity use up at least one character there, so the loop
 * always moves on. Results go to a separate string and are not read again: "&amp;lt;" becomes
 * "&lt;" and stays so.
 */
#include "engine/text/entities.h"

#include <array>
#include <utility>

#include "base/ascii.h"
#include "engine/text/numbers.h"

namespace engine {
namespace {

constexpr int kTabWidth = 8;

constexpr std::pair<std::string_view, char> kMarkupNames[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"lbrace", '{'}, {"rbrace", '}'},
};

constexpr int kFirstLatin1Code = 160;
// A name's place gives its code, counted from 160: "copy" has index 9 and stands for 169. Entries
// must not be moved, added in between or removed.
constexpr std::array<std::string_view, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Dropping all other characters removes the "&" and "#", so "&#233" becomes "233", which
// EntityChar takes for a decimal code.
std::string LettersAndDigitsOf(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (base::IsLetterOrDigit(c)) name += c;
  }
  return name;
}

// `text` starts with "&". Appends what its start stands for and returns how much that used up.
std::size_t AppendEntity(std::string_view text, std::string& decoded) {
  // The search starts at 1 to step over the entity's own ampersand. A blank or another ampersand
  // found first means that this one is ordinary text.
  const std::size_t end = text.find_first_of("; &", 1);
  const bool at_end = end == std::string_view::npos;
  if (at_end || text[end] == ';') {
    const std::string meaning = EntityChar(LettersAndDigitsOf(text.substr(0, end)));
    // A closed entity is used up even when its meaning is empty. At the end of the text, only a
    // known one is: "&lt" gives "<", while "&T" falls through and keeps its ampersand.
    if (!at_end || !meaning.empty()) {
      decoded += meaning;
      return at_end ? text.size() : end + 1;
    }
  }
  decoded += '&';
  return 1;
}

}  // namespace

std::string DecodeEntities(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&')) {
    decoded.append(text.substr(0, at));
    text.remove_prefix(at);
    text.remove_prefix(AppendEntity(text, decoded));
  }
  decoded.append(text);
  return decoded;
}

std::string EntityChar(std::string_view name) {
  if (name.starts_with('&')) name.remove_prefix(1);
  if (name.empty()) return {};
  // A code too large for an int becomes -1, for which CharCodeText gives the empty text, as for
  // any other code out of range.
  if (base::IsDigit(name.front())) return CharCodeText(ParseIntDef(name, -1));
  for (const auto& [known, character] : kMarkupNames) {
    if (name == known) return {character};
  }
  int code = kFirstLatin1Code;
  for (const std::string_view known : kLatin1Names) {
    if (name == known) return CharCodeText(code);
    ++code;
  }
  return {};
}

std::string CharCodeText(int code) {
  std::string text;
  // A tab always becomes eight spaces, whatever column it stands in.
  if (code == '\t') text.assign(kTabWidth, ' ');
  if (code >= ' ' && code <= 255) text.assign(1, static_cast<char>(code));
  return text;
}

}  // namespace engine
