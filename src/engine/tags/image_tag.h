#pragma once

#include "engine/tags/tag.h"

namespace engine {

// Places a BMP, GIF or JPEG picture, from a file or from inline data. At its natural size, one of
// its pixels is one dot of the printer. The position does not move.
void DrawImageTag(const Tag& tag);

}  // namespace engine
