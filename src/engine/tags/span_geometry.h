#pragma once

// The attributes that place the current span on the page.
//
// LEFT, TOP, RIGHT and BOTTOM are distances inward from the edges of a frame: the paper, or with
// PRINTABLE the printable area, or with RELATIVE the enclosing span. WIDTH and HEIGHT count from
// the span's own corner. Setting any of them moves the position to the span's first line.

#include "engine/tags/tag.h"

namespace engine {

void PlaceSpan(const Tag& tag);

// These fill the bands above and below the root span, or are as high as HEIGHT says.
void PlaceHeader(const Tag& tag);
void PlaceFooter(const Tag& tag);

// The PAD- attributes move the edges inward and leave the position alone.
void PadSpan(const Tag& tag);

}  // namespace engine
