/*
 * Picks the decoder by the caller's stated format, without inspecting the bytes, and gives the
 * decoders their size-checked white picture.
 */
#include "engine/pictures/codecs.h"

#include "engine/pictures/decoders.h"

namespace engine {

Picture DecodePicture(PictureFormat format, std::string_view bytes, std::int64_t max_pixels) {
  if (bytes.empty()) return {};
  if (format == PictureFormat::kGif) return DecodeGif(bytes, max_pixels);
  if (format == PictureFormat::kJpeg) return DecodeJpeg(bytes, max_pixels);
  return DecodeBmp(bytes, max_pixels);
}

Picture BlankPicture(int width, int height, std::int64_t max_pixels) {
  // Multiplied in 64 bits and checked before allocating: 10000 by 5000 is 50,000,000 pixels, over
  // the default limit of 48,000,000.
  const std::int64_t count = std::int64_t{width} * height;
  if (count == 0) return {};
  if (count > max_pixels) {
    throw PictureError("The picture is too large (" + std::to_string(width) + " by " +
                       std::to_string(height) + " pixels).");
  }
  return {width, height, std::vector<Pixel>(static_cast<std::size_t>(count), kWhitePixel)};
}

}  // namespace engine
