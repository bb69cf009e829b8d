#include "util/proper_case.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace util {
namespace {

constexpr std::array<std::string_view, 8> kSmallWords = {" Of ",  " And ", " The ", " Or ",
                                                         " For ", " Is ",  " At ",  " Are "};

// Whether the mark at `at` is followed by a capital.
bool StartsNewWord(std::string_view text, std::size_t at) {
  switch (text[at]) {
    case '.':
      return true;
    case '-':
      return at > 0 || std::ranges::count(text, '-') > 1;
    case '\'':
      return at > 0 && base::IsUpper(text[at - 1]);
    default:
      return false;
  }
}

}  // namespace

std::string Proper(std::string_view text) {
  std::string result = base::ToLower(text);
  char previous = ' ';
  for (char& c : result) {
    if (previous == ' ') c = base::ToUpper(c);
    previous = c;
  }
  return result;
}

std::string TrueProper(std::string_view text) {
  std::string result = Proper(base::Trim(text));
  for (std::size_t at = 0; at + 1 < result.size(); ++at) {
    if (StartsNewWord(result, at)) result[at + 1] = base::ToUpper(result[at + 1]);
  }
  for (const std::string_view word : kSmallWords) {
    for (auto at = result.find(word); at != std::string::npos; at = result.find(word, at + 1)) {
      result[at + 1] = base::ToLower(result[at + 1]);
    }
  }
  return result;
}

}  // namespace util
