#pragma once

#include <string>
#include <string_view>

namespace engine {

// Puts `before_hit` and `after_hit` around every occurrence of `search` that starts outside tags
// and entities, and `line_prefix` and `line_suffix` around the whole. Returns the number of hits;
// without any, the text is left as it was.
int MarkMatches(std::string& text, std::string_view search, bool match_case,
                std::string_view line_prefix, std::string_view line_suffix,
                std::string_view before_hit, std::string_view after_hit);

}  // namespace engine
