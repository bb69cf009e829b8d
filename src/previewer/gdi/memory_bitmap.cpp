/*
 * Keeps a device-independent bitmap selected into one memory context, so that GDI draws into the
 * same memory that bits_ lets the code read and write directly. Resize replaces the bitmap but
 * never the context.
 */
#include "previewer/gdi/memory_bitmap.h"

#include <algorithm>
#include <utility>

namespace previewer {
namespace {

// Five bits each of red, green and blue.
constexpr std::uint16_t kWhite = 0x7FFF;
constexpr std::uint64_t kMostPixels = 256'000'000;

// Rows are padded to a multiple of four bytes.
std::size_t RowLength(int width) { return (static_cast<std::size_t>(width) + 1) / 2 * 2; }

// Repeats the top bits at the bottom so that the full range is reached: 31 becomes 248 | 7 = 255,
// and 16 becomes 128 | 4 = 132.
engine::Pixel Widen(std::uint16_t stored) {
  const auto level = [stored](int shift) {
    const engine::Pixel five_bits = (stored >> shift) & 0x1FU;
    return (five_bits << 3) | (five_bits >> 2);
  };
  return engine::MakePixel(level(10), level(5), level(0));
}

}  // namespace

MemoryBitmap::MemoryBitmap() : dc_(CreateCompatibleDC(nullptr)), canvas_(dc_.get()) {
  Resize(1, 1);
}

void MemoryBitmap::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  const std::uint64_t count = RowLength(width) * static_cast<std::uint64_t>(height);
  if (count > kMostPixels) throw OutOfResources();

  BITMAPINFO format = {};
  // The negative height puts the top row first in memory.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 16, BI_RGB};
  void* bits = nullptr;
  win32::UniqueBitmap bitmap(CreateDIBSection(dc(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || SelectObject(dc(), bitmap.get()) == nullptr) throw OutOfResources();

  // The old bitmap is freed only here, once the new one has taken its place in the context. Every
  // throw comes before this line and so leaves the members unchanged.
  bitmap_ = std::move(bitmap);
  bits_ = {static_cast<std::uint16_t*>(bits), static_cast<std::size_t>(count)};
  width_ = width;
  height_ = height;
  Clear();
}

void MemoryBitmap::Clear() {
  // GDI may hold drawing calls back; they must land before the memory is touched directly.
  GdiFlush();
  std::fill(bits_.begin(), bits_.end(), kWhite);
}

engine::Picture MemoryBitmap::ToPicture() const {
  GdiFlush();
  engine::Picture picture = {width_, height_, {}};
  picture.pixels.reserve(bits_.size());
  // Steps over the padding: a width of 3 has rows of 4 values, of which the last is skipped.
  for (std::size_t start = 0; start < bits_.size(); start += RowLength(width_)) {
    for (const std::uint16_t stored : bits_.subspan(start, static_cast<std::size_t>(width_))) {
      picture.pixels.push_back(Widen(stored));
    }
  }
  return picture;
}

}  // namespace previewer
