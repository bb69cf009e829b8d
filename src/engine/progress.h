#pragma once

#include <chrono>
#include <cstdint>

#include "engine/host.h"

namespace engine {

// Keeps the program responsive during a long operation. Running events and painting a gauge cost
// far more than laying out a line, so both go by the clock, which itself is read only now and then.
class Progress {
 public:
  // The gauge may be null. It moves on from where it stands, up to its maximum.
  Progress(Host& host, TGauge* gauge) : host_(host), gauge_(gauge), last_update_(host.Now()) {}

  // Notes a small piece of work that is worth `steps` on the gauge.
  void Advance(std::uint64_t steps) {
    unshown_steps_ += steps;
    if (++calls_ % kCallsPerLook == 0) UpdateIfDue();
  }

  // To be called after work that may have taken long.
  void UpdateIfDue();

  void UpdateGauge();

 private:
  static constexpr unsigned kCallsPerLook = 64;

  Host& host_;
  TGauge* gauge_;
  std::chrono::steady_clock::time_point last_update_;
  std::uint64_t unshown_steps_ = 0;
  unsigned calls_ = 0;
};

}  // namespace engine
