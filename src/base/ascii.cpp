/*
 * Compares, searches, trims, splits, pads and converts texts byte by byte, without a locale. The
 * comparisons that ignore case and LessIgnoreCase all fold through the one-character ToUpper, so
 * texts that are equal here are also the same key in a map ordered by it. Functions that return
 * views allocate no characters and depend on the caller's text staying alive; those that return
 * strings build new ones.
 */
#include "base/ascii.h"

#include <algorithm>
#include <charconv>

namespace base {
namespace {

constexpr size_t kAbsent = std::string_view::npos;

constexpr auto kSameLetter = [](char a, char b) { return ToUpper(a) == ToUpper(b); };

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToUpper(c);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ToLower(c);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different lengths unequal, instead of reading past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), kSameLetter);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  // The length has to be tested first, because the unsigned subtraction would wrap around for a
  // text shorter than the suffix.
  return text.size() >= suffix.size() &&
         EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindIgnoreCase(std::string_view text, std::string_view pattern, size_t from) {
  if (from > text.size()) return kAbsent;
  const std::string_view rest = text.substr(from);
  const auto found =
      std::search(rest.begin(), rest.end(), pattern.begin(), pattern.end(), kSameLetter);
  // In an empty rest, begin and end coincide, so an empty pattern found there looks like a miss
  // but for the second test. The result counts from the start of the whole text: "B" in "abcb"
  // from 2 is found at 1 in "cb", which gives 3.
  if (found == rest.end() && !pattern.empty()) return kAbsent;
  return from + static_cast<size_t>(found - rest.begin());
}

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Comparing as unsigned puts bytes from 0x80 up after ASCII, whether or not char is signed.
    return static_cast<unsigned char>(ToUpper(x)) < static_cast<unsigned char>(ToUpper(y));
  });
}

std::string_view TrimLeft(std::string_view text, std::string_view characters) {
  // If nothing but the given characters is there, the search yields npos, on which substr would
  // throw; the minimum makes it an empty view.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimRight(std::string_view text, std::string_view characters) {
  const size_t last = text.find_last_not_of(characters);
  return text.substr(0, last == kAbsent ? 0 : last + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimLeft(TrimRight(text, characters), characters);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Each round cuts off one piece and its separator, so "a,,b" gives "a", "" and "b", and an empty
  // text gives one empty piece.
  for (size_t end = text.find(separator); end != kAbsent; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  // An empty pattern would be found at 0 forever without shortening the text.
  if (pattern.empty()) return std::string(text);
  std::string result;
  for (size_t at = text.find(pattern); at != kAbsent; at = text.find(pattern)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + pattern.size());
  }
  result.append(text);
  return result;
}

std::string PadLeft(std::string_view text, size_t width, char fill) {
  // The minimum keeps the unsigned difference from wrapping for a longer text. "7" at width 3 gets
  // two fill characters.
  std::string result(width - std::min(width, text.size()), fill);
  result.append(text);
  return result;
}

std::string PadRight(std::string_view text, size_t width, char fill) {
  std::string result(text);
  result.resize(std::max(width, text.size()), fill);
  return result;
}

std::optional<int64_t> ParseInt(std::string_view text) {
  int64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The second test refuses trailing characters, as in "12a"; empty or too large numbers already
  // set the error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string result;
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xE9 would be negative and index outside the digits. As
    // unsigned it splits into 14 and 9, giving "E9".
    const auto byte = static_cast<unsigned char>(c);
    result += kDigits[byte >> 4];
    result += kDigits[byte & 0xF];
  }
  return result;
}

std::string PercentEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (IsLetterOrDigit(c) || Contains("-._~", {&c, 1})) {
      result += c;
    } else {
      result += '%';
      result += ToHex({&c, 1});
    }
  }
  return result;
}

}  // namespace base
