#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small edits and tests of texts. A name ending in "C" is the case-blind variant.
namespace util {

// `text` without any occurrence of the `unwanted` texts, which are removed one after the other.
std::string StrDel(std::string_view text, const std::vector<std::string>& unwanted);

std::string Reverse(std::string_view text);

// Whether `text` ends with at least one of the `endings`. An empty ending always matches.
bool EndsWith(std::string_view text, const std::vector<std::string>& endings);
bool EndsWithC(std::string_view text, const std::vector<std::string>& endings);

// How often `text` occurs in `line`, case-blind. Occurrences may overlap.
int AtcCnt(std::string_view line, std::string_view text);

// Replaces every case-blind occurrence of `from`. What was inserted is not searched again.
std::string StrTranC(std::string_view text, std::string_view from, std::string_view to);

// Replaces `raw` only between quotes. `quotes` holds the opening and the closing character, or one
// character for both; by default it is the double quote.
std::string StrTranInsideQuotes(std::string_view text, std::string_view raw,
                                std::string_view replacement, std::string_view quotes = {});

// Whether `text` holds a CR or an LF.
inline bool HasLineEnd(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// What follows the last backslash. One at the very end does not count: "C:\dir\" gives "dir\".
std::string JustFName(std::string_view path);

}  // namespace util
