// The decoders behind DecodePicture.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/pictures/picture.h"

namespace engine {

Picture DecodeBmp(std::string_view bytes, std::int64_t max_pixels);
Picture DecodeGif(std::string_view bytes, std::int64_t max_pixels);
Picture DecodeJpeg(std::string_view bytes, std::int64_t max_pixels);

// A white picture of the size that a file states, which must not be negative; empty when either
// side is 0. Throws PictureError when it would have more than `max_pixels`.
Picture BlankPicture(int width, int height, std::int64_t max_pixels);

}  // namespace engine
