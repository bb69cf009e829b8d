// General routines over 8-bit text. Positions count from 1, and 0 means "not found". Case-blind
// routines fold the ASCII letters only. A routine that returns a view returns a part of its
// argument, which must outlive it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The last or first `count` characters; the whole text when it is shorter.
std::string_view StrRight(std::string_view text, std::size_t count);
std::string_view StrLeft(std::string_view text, std::size_t count);

// The trims strip CR, the space and byte 255. Tabs and line feeds stay.
std::string_view StrTrimRight(std::string_view text);
std::string_view StrTrimLeft(std::string_view text);
std::string_view StrTrim(std::string_view text);

// True for a text that is empty or all spaces.
bool StrIsBlank(std::string_view text);

// The position of the first `pattern` in `text`; StrAtI is case-blind. An empty pattern is never
// found.
std::size_t StrAt(std::string_view pattern, std::string_view text);
std::size_t StrAtI(std::string_view pattern, std::string_view text);

// Replaces from left to right, never searching a replacement again; StrReplaceAllI is case-blind.
std::string StrReplaceAll(std::string_view text, std::string_view pattern,
                          std::string_view replacement);
std::string StrReplaceAllI(std::string_view text, std::string_view pattern,
                           std::string_view replacement);

// `count` copies of the text; none when the count is negative.
std::string StrRepeat(std::string_view text, int count);

// Puts `insertion` in front of the character at `position`, or at the nearer end of the text.
std::string StrInsertAt(std::string_view text, std::string_view insertion, std::ptrdiff_t position);

// The path ending in a backslash. The empty path becomes a lone backslash.
std::string PathAddSlash(std::string_view path);

// The trimmed value of an environment variable; empty when it is unset.
std::string EnvValue(const std::string& name);

// One of two texts.
constexpr std::string_view IfStr(bool condition, std::string_view when_true,
                                 std::string_view when_false) {
  return condition ? when_true : when_false;
}

}  // namespace engine
