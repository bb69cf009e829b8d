#pragma once

#include <chrono>

namespace previewer {

// Recognises three clicks in quick succession.
class TripleClick {
 public:
  using Clock = std::chrono::steady_clock;

  // True when this click is the third; the count then starts again.
  bool Click(Clock::time_point now) {
    clicks_ = now - last_click_ <= kLongestPause ? clicks_ + 1 : 1;
    last_click_ = now;
    if (clicks_ < 3) return false;
    Reset();
    return true;
  }

  void Reset() { clicks_ = 0; }

 private:
  static constexpr std::chrono::milliseconds kLongestPause{600};

  Clock::time_point last_click_;
  int clicks_ = 0;
};

}  // namespace previewer
