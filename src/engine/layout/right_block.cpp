/*
 * Add tracks the block's width and moves X left with it; PaintAndClear then places each run by its
 * offset from the final left end.
 */
#include "engine/layout/right_block.h"

#include "engine/layout/run_painter.h"
#include "engine/text/str_funcs.h"

namespace engine {

void RightBlock::Add(std::string_view text, double baseline) {
  tSpan& span = pass_.Span();
  // Later calls find X already moved to the left, so the right edge is taken only here.
  if (runs_.empty()) right_end_ = span.X;

  const auto width_of = [this](std::string_view part) {
    return pass_.canvas.TextWidth(part) / pass_.page.PpiX;
  };
  const DeviceSize size = pass_.canvas.TextExtent(text);
  if (visible_runs_ == 0) text = StrTrimLeft(text);
  runs_.push_back({std::string(text), span.Font(), width_, baseline, size});

  if (const std::string_view visible = StrTrimRight(text); !visible.empty()) {
    visible_width_ = width_ + width_of(visible);
    visible_runs_ = runs_.size();
  }
  width_ += width_of(text);
  // With X at 6, a run "ab " of 0.3 with a 0.1 blank gives 5.8; a following "cd" of 0.2 gets
  // offset 0.3 and gives 5.5.
  span.X = right_end_ - visible_width_;
}

void RightBlock::PaintAndClear() {
  if (pass_.Drawing()) {
    const tSpan& span = pass_.Span();
    const double left_end = span.Left + right_end_ - visible_width_;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      const Run& run = runs_[i];
      // Blanks stay between visible runs but go from the last visible one on.
      const std::string_view text = i + 1 < visible_runs_ ? run.text : StrTrimRight(run.text);
      run.font.ApplyTo(pass_.canvas.Font);
      PaintRun(pass_, run.font, {text, {left_end + run.offset, span.Top + run.baseline}, run.size});
    }
    pass_.Assert();
  }
  runs_.clear();
  width_ = 0;
  visible_width_ = 0;
  visible_runs_ = 0;
}

}  // namespace engine
