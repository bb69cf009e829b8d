#include "engine/text/mark_matches.h"

#include <cstddef>
#include <utility>

#include "base/ascii.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

// Follows the tags and entities of a text as it is walked from left to right.
class MarkupDepth {
 public:
  // Takes note of the first character of `rest`; true when that is ordinary text.
  bool IsPlainText(std::string_view rest) {
    const char c = rest.front();
    if (c == '{') {
      ++braces_;
    } else if (c == '}') {
      --braces_;
    } else if (c == '&' && StrAt(";", rest.substr(0, kLongestEntity)) > 0) {
      ++entities_;
    } else if (c == ';' && entities_ > 0) {
      --entities_;
    } else {
      return braces_ == 0 && entities_ == 0;
    }
    return false;
  }

 private:
  static constexpr std::size_t kLongestEntity = 10;

  std::ptrdiff_t braces_ = 0;
  std::ptrdiff_t entities_ = 0;
};

}  // namespace

int MarkMatches(std::string& text, std::string_view search, bool match_case,
                std::string_view line_prefix, std::string_view line_suffix,
                std::string_view before_hit, std::string_view after_hit) {
  if ((match_case ? StrAt(search, text) : StrAtI(search, text)) == 0) return 0;

  int hits = 0;
  std::string marked(line_prefix);
  MarkupDepth depth;
  for (std::string_view rest = text; !rest.empty();) {
    if (depth.IsPlainText(rest) &&
        (match_case ? rest.starts_with(search) : base::StartsWithIgnoreCase(rest, search))) {
      marked.append(before_hit).append(rest.substr(0, search.size())).append(after_hit);
      rest.remove_prefix(search.size());
      ++hits;
    } else {
      marked += rest.front();
      rest.remove_prefix(1);
    }
  }
  if (hits > 0) text = std::move(marked.append(line_suffix));
  return hits;
}

}  // namespace engine
