#pragma once

// Shapes, outlined with the current pen and filled with the current brush. None of them moves the
// position.

#include "engine/tags/tag.h"

namespace engine {

void DrawRectTag(const Tag& tag);

void DrawEllipseTag(const Tag& tag);

// Counter-clockwise from the angle BEGIN to the angle END.
void DrawArcTag(const Tag& tag);
void DrawPieTag(const Tag& tag);

void DrawPolygonTag(const Tag& tag);

// A band across the span, over the current line and under the text that follows on it.
void DrawHighlightTag(const Tag& tag);

}  // namespace engine
