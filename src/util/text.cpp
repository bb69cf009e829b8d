/*
 * Edits and tests texts byte by byte, keeping nothing between calls. The case-blind searches run
 * on upper-case copies, while results are built from the original text.
 */
#include "util/text.h"

#include <algorithm>

#include "base/ascii.h"

namespace util {

std::string StrDel(std::string_view text, const std::vector<std::string>& unwanted) {
  std::string result(text);
  // Each pass works on what the last one left: "b" and then "ac" remove all of "abc", but in the
  // other order "ac" remains.
  for (const std::string& piece : unwanted) result = base::ReplaceAll(result, piece, "");
  return result;
}

std::string Reverse(std::string_view text) { return {text.rbegin(), text.rend()}; }

bool EndsWith(std::string_view text, const std::vector<std::string>& endings) {
  return std::ranges::any_of(endings, [&](const auto& ending) { return text.ends_with(ending); });
}

bool EndsWithC(std::string_view text, const std::vector<std::string>& endings) {
  return std::ranges::any_of(
      endings, [&](const auto& ending) { return base::EndsWithIgnoreCase(text, ending); });
}

int AtcCnt(std::string_view line, std::string_view text) {
  // An empty text would be found at every position.
  if (text.empty()) return 0;
  const std::string haystack = base::ToUpper(line);
  const std::string needle = base::ToUpper(text);
  int count = 0;
  // Moving on by one character finds overlaps: "aa" occurs three times in "aaaa".
  for (auto at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

std::string StrTranC(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match without moving on, and the loop would not end.
  if (from.empty()) return std::string(text);
  const std::string haystack = base::ToUpper(text);
  const std::string needle = base::ToUpper(from);
  std::string result;
  std::size_t copied = 0;
  for (auto at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, copied)) {
    // Positions found in the upper-case copy are used on the original, so ToUpper must keep the
    // length.
    result.append(text.substr(copied, at - copied)).append(to);
    copied = at + from.size();
  }
  return result.append(text.substr(copied));
}

std::string StrTranInsideQuotes(std::string_view text, std::string_view raw,
                                std::string_view replacement, std::string_view quotes) {
  const char opening = quotes.empty() ? '"' : quotes[0];
  const char closing = quotes.size() > 1 ? quotes[1] : opening;
  std::string result;
  bool inside = false;
  while (!text.empty()) {
    // The quote is tested first, so a `raw` that starts with the closing character is not
    // replaced. After a quote that is never closed, the rest counts as inside.
    if (text.front() == (inside ? closing : opening)) {
      inside = !inside;
    } else if (inside && !raw.empty() && text.starts_with(raw)) {
      result += replacement;
      text.remove_prefix(raw.size());
      continue;
    }
    result += text.front();
    text.remove_prefix(1);
  }
  return result;
}

std::string JustFName(std::string_view path) {
  // For an empty path the length wraps to the largest value, which `substr` cuts back, and the
  // result is empty.
  const std::size_t backslash = path.substr(0, path.size() - 1).rfind('\\');
  return std::string(backslash == std::string_view::npos ? path : path.substr(backslash + 1));
}

}  // namespace util
