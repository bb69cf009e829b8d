#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// A picture could not be decoded or encoded; the message says why.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes are not a bitmap that can be read. Documents pass over these without a message.
class InvalidPicture : public PictureError {
 public:
  using PictureError::PictureError;
};

// 0x00RRGGBB, the layout of a 32-bit device-independent bitmap (and the reverse of Color).
using Pixel = std::uint32_t;

inline constexpr Pixel kWhitePixel = 0xFFFFFF;

constexpr Pixel MakePixel(Pixel red, Pixel green, Pixel blue) {
  return (red << 16) | (green << 8) | blue;
}

// An opaque picture, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  bool empty() const { return pixels.empty(); }

  std::span<Pixel> Row(int y) { return {&pixels[RowStart(y)], static_cast<std::size_t>(width)}; }
  std::span<const Pixel> Row(int y) const {
    return {&pixels[RowStart(y)], static_cast<std::size_t>(width)};
  }

 private:
  std::size_t RowStart(int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
};

}  // namespace engine
