#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/pictures/picture.h"

namespace engine {

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr std::size_t kBmpInfoHeaderSize = 40;

// All that a bitmap file says about its pixels, in any version of the format.
struct BmpHeader {
  int width = 0;
  int height = 0;
  bool top_down = false;
  unsigned bits_per_pixel = 0;
  bool run_length_encoded = false;
  std::array<Pixel, 256> palette = {};      // Up to 8 bits a pixel.
  std::array<std::uint32_t, 3> masks = {};  // Red, green and blue, above 8 bits.
  std::string_view pixel_data;              // To the end of the file.
};

// Throws InvalidPicture, or std::out_of_range when the file ends too soon.
BmpHeader ReadBmpHeader(std::string_view file);

// The bytes of an uncompressed row, which is padded to a multiple of four.
constexpr std::uint64_t BmpRowSize(int width, unsigned bits_per_pixel) {
  return (static_cast<std::uint64_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

[[noreturn]] void RejectBmp();

}  // namespace engine
