#pragma once

#include <string_view>

#include "engine/layout/pass.h"

namespace engine {

// A text whose place on the page has been decided.
struct PlacedRun {
  std::string_view text;
  PagePoint bottom_left;

  // Of its cell, which is what a background fills.
  DeviceSize size;
};

// Paints a run in the target's current font, with the background and angle of `font`, turned and
// clipped as the current span says.
void PaintRun(Pass& pass, const tFontInfo& font, const PlacedRun& run);

}  // namespace engine
