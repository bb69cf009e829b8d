// Helpers for texts of 8-bit characters. Only the ASCII letters have a case here: every other
// byte compares as it is, whatever the locale. Positions are 0-based, with npos for "absent".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// 0 to 15, or -1 for a character that is no hexadecimal digit.
constexpr int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char upper = ToUpper(c);
  return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
size_t FindIgnoreCase(std::string_view text, std::string_view pattern, size_t from = 0);

constexpr bool Contains(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
}
inline bool ContainsIgnoreCase(std::string_view text, std::string_view pattern) {
  return FindIgnoreCase(text, pattern) != std::string_view::npos;
}

// Orders the keys of a map without regard to case.
struct LessIgnoreCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The results of the trims and of Split point into `text`.
std::string_view TrimLeft(std::string_view text, std::string_view characters = " ");
std::string_view TrimRight(std::string_view text, std::string_view characters = " ");
std::string_view Trim(std::string_view text, std::string_view characters = " ");

// Empty pieces are kept, so there is always one more piece than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Replaces from left to right and never searches a replacement. An empty pattern matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

// `text` filled up to `width` characters; a longer text stays whole.
std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
std::string PadRight(std::string_view text, size_t width, char fill = ' ');

// The value of a text that is a decimal number and nothing else ("-" allowed), if it fits.
std::optional<int64_t> ParseInt(std::string_view text);

// Two upper-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

// Percent-encodes all but the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text);

}  // namespace base
