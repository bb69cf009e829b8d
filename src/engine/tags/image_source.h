#pragma once

#include <optional>
#include <string>

#include "engine/pictures/picture.h"
#include "engine/tags/tag.h"

namespace engine {

struct LoadedImage {
  // Empty when the format is unknown or the picture has no pixels.
  Picture picture;

  // Empty for inline data.
  std::string file_name;
};

// Decodes an image tag's inline data or the file that SRC names. Gives nothing, silently, for a
// missing file, cut-off data or a bitmap that is none. Throws for any other failure.
std::optional<LoadedImage> LoadImageOf(const Tag& tag);

}  // namespace engine
