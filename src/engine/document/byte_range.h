#pragma once

#include <cstdint>

namespace engine {

// A stretch of a document; the first byte is at offset 0.
struct ByteRange {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;

  std::uint64_t End() const { return offset + size; }
  bool operator==(const ByteRange&) const = default;
};

}  // namespace engine
