// Reading and writing picture files, held in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/pictures/picture.h"

namespace engine {

enum class PictureFormat : std::uint8_t { kBmp, kGif, kJpeg };

// Room for a Legal page scanned at 600 dpi. A few bytes can claim any size, so there is a limit.
inline constexpr std::int64_t kMaxPicturePixels = 48'000'000;

// Decodes any bytes safely. A damaged bitmap throws InvalidPicture; a damaged GIF or JPEG, and a
// picture of more than `max_pixels`, throw PictureError. No bytes at all, or a picture without
// width or height, give an empty picture. Of a GIF, the first frame is taken, with white for its
// transparent colour.
Picture DecodePicture(PictureFormat format, std::string_view bytes,
                      std::int64_t max_pixels = kMaxPicturePixels);

// A 24-bit Windows bitmap file.
std::string EncodeBmp(const Picture& picture);

// A JPEG file at the codec's default quality. Throws PictureError for a size that JPEG cannot hold.
std::string EncodeJpeg(const Picture& picture);

}  // namespace engine
