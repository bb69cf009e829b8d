#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/pass.h"

namespace engine {

// Right-aligned runs that read left to right and together end where the first was asked for.
// Each may have another font, so their places are known only after the last: they are held back
// until Finish. Blanks at either end of the block take no room.
class RightBlock {
 public:
  explicit RightBlock(Pass& pass) : pass_(pass) {}

  // Adds a run in the current font, and moves the span's X to the block's left end.
  void Add(std::string_view text, double baseline);

  // Paints the runs and starts afresh. The span must still be the one they were added in.
  void Finish() {
    if (!runs_.empty()) PaintAndClear();
  }

 private:
  struct Run {
    std::string text;
    tFontInfo font;
    double offset;  // From the block's left end.
    double baseline;
    DeviceSize size;
  };

  void PaintAndClear();

  Pass& pass_;
  std::vector<Run> runs_;
  double right_end_ = 0;
  double width_ = 0;

  // Without the blanks at the end.
  double visible_width_ = 0;
  std::size_t visible_runs_ = 0;
};

}  // namespace engine
