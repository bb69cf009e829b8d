#pragma once

// Straight lines: FROM a point, or the current position, TO a point or in a DIRection for a LENgth.

#include "engine/tags/tag.h"

namespace engine {

void DrawLineTag(const Tag& tag);

// Also moves the position to the line's end, on every page.
void DrawLineToTag(const Tag& tag);

}  // namespace engine
