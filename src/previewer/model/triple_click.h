#pragma once

#include <chrono>

namespace previewer {

// Recognises three clicks in quick succession.
class TripleClick {
 public:
  using Clock = std::chrono::steady_clock;

  // True when this click is the third; the count then starts again.
  bool Click(Clock::time_point now) {
    LabelClicks = now - LastLabelClick <= kLongestPause ? LabelClicks + 1 : 1;
    LastLabelClick = now;
    if (LabelClicks < 3) return false;
    Reset();
    return true;
  }

  void Reset() { LabelClicks = 0; }

 private:
  static constexpr std::chrono::milliseconds kLongestPause{600};

  Clock::time_point LastLabelClick;
  int LabelClicks = 0;
};

}  // namespace previewer
