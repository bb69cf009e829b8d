#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The number of bytes before the first that is `wanted`; the text's size when none is.
//
// Every byte of a document goes through several such searches. Asking about a block of bytes at a
// time, with no way out in between, lets the compiler test them all at once, provided that `wanted`
// is made of plain comparisons.
template <typename Predicate>
std::size_t LengthBefore(std::string_view text, Predicate wanted) {
  constexpr std::size_t kBlock = 16;
  const char* bytes = text.data();
  std::size_t length = 0;
  for (; length + kBlock <= text.size(); length += kBlock) {
    unsigned char found = 0;
    for (std::size_t i = 0; i < kBlock; ++i) found |= wanted(bytes[length + i]) ? 1 : 0;
    if (found != 0) break;
  }
  while (length < text.size() && !wanted(bytes[length])) ++length;
  return length;
}

}  // namespace engine
