#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Cuts at every CR, LF and CR LF. There is always one more line than there are breaks.
std::vector<std::string> SplitLines(std::string_view text);

std::string JoinLines(std::span<const std::string> lines, std::string_view line_break);

// Also cuts lines longer than `width`: at a blank, or within a word that has no room otherwise.
// A break at the very end of the text starts no further line.
std::vector<std::string> WrapLines(std::string_view text, std::size_t width);

}  // namespace runtime
