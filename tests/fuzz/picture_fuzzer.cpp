#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/pictures/codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::PictureFormat;
  constexpr std::int64_t kMaxPixels = 250'000;  // Keeps each run short.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto format : {PictureFormat::kBmp, PictureFormat::kGif, PictureFormat::kJpeg}) {
    try {
      const engine::Picture picture = engine::DecodePicture(format, bytes, kMaxPixels);
      // Drawing hands these pixels to the system on the strength of the stated size.
      if (std::ssize(picture.pixels) != std::int64_t{picture.width} * picture.height) std::abort();
    } catch (const engine::PictureError&) {
      continue;  // The only failure allowed.
    }
  }
  return 0;
}
