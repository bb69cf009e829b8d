#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/pictures/picture.h"
#include "previewer/gdi/gdi_canvas.h"

namespace previewer {

class OutOfResources : public std::runtime_error {
 public:
  OutOfResources() : std::runtime_error("Out of system resources") {}
};

// An off-screen bitmap of 16 bits a pixel, with the screen's resolution. It starts as one pixel.
class MemoryBitmap {
 public:
  MemoryBitmap();

  // A new size makes it all white. Throws OutOfResources, and stays as it was, when the size is too
  // large.
  void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Fills it with white.
  void Clear();

  // The context to copy from, and the canvas to wrap. Both stay the same through every Resize.
  HDC dc() const { return canvas_.dc(); }
  GdiCanvas& canvas() { return canvas_; }

  // A copy of its pixels, for engine::EncodeBmp and engine::EncodeJpeg.
  engine::Picture ToPicture() const;

 private:
  win32::UniqueBitmap bitmap_;
  win32::UniqueDc dc_;
  GdiCanvas canvas_;
  std::span<std::uint16_t> bits_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace previewer
