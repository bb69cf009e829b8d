#pragma once

// Tables of the mark-up's words.

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

template <typename Value>
struct Word {
  std::string_view text;
  Value value;
};

// The value of the word that equals `text`.
template <typename Value, std::size_t kSize>
constexpr std::optional<Value> LookUp(const Word<Value> (&table)[kSize], std::string_view text) {
  for (const Word<Value>& word : table) {
    if (word.text == text) return word.value;
  }
  return std::nullopt;
}

}  // namespace engine
