#pragma once

#include <span>
#include <string_view>

namespace engine {

// A straight stroke in a character cell, in fractions of its width and height from the top left.
struct CellStroke {
  double x1;
  double y1;
  double x2;
  double y2;
};

// The strokes of a box-drawing character such as "#179". Most double-line joints and the block
// characters have none, and stay blank.
std::span<const CellStroke> BoxGlyph(std::string_view name);

}  // namespace engine
