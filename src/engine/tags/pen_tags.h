#pragma once

// The tags that change the pen and the fill of shapes.

#include <optional>
#include <string_view>

#include "engine/tags/tag.h"

namespace engine {

// The style words that {PEN} and {LINE} have in common.
std::optional<PenStyle> ParsePenStyle(std::string_view word);

void OpenPen(const Tag& tag);
void ClosePen(const Tag& tag);

}  // namespace engine
