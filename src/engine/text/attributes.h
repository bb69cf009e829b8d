// Picking tags out of a line, and attributes out of a tag. A tag runs from "{" through the next
// "}". Positions count from 1. Returned views point into the argument (or at a constant).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The trimmed tag that starts at `position`; it runs to the end of the text when it is unclosed.
std::string_view TagAt(std::string_view text, std::size_t position);

// The text without the tag that starts at `position`.
std::string DeleteTagAt(std::string_view text, std::size_t position);

// The position of the blank in front of the first `name` (case-blind) that stands outside "...",
// '...' and [...]; 0 when there is none. The name may be only the start of a longer word.
std::size_t FindAttr(std::string_view tag, std::string_view name);

// The value of the first of `names` ("LEFT;COL" or "LEFT,COL") that has a non-blank one; empty when
// none has. With blank `names`, the text after the tag's first "=", as in {LPI=6}.
//
// Stored documents rely on these quirks:
//  - Only a name's first occurrence counts: COLOR is hidden by an earlier COLORED.
//  - A bare flag reads as the next value in the tag, and as "TRUE" only when no "=" follows it.
//  - A value ends at "}" even inside quotes.
std::string_view GetAttr(std::string_view tag, std::string_view names);

}  // namespace engine
