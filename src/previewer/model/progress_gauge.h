/*
 * Keeps a maximum and a progress value and reports changes of the whole percentage. Both setters
 * go through Set, which brings the pair into range before comparing.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/host.h"

namespace previewer {

// The numbers behind a gauge on the screen.
class ProgressGauge final : public engine::TGauge {
 public:
  // `repaint` is called whenever the percentage changes.
  explicit ProgressGauge(std::function<void()> repaint) : repaint_(std::move(repaint)) {}

  int MaxValue() const override { return max_value_; }
  int Progress() const override { return progress_; }
  void SetMaxValue(int value) override { Set(progress_, value); }
  void SetProgress(int value) override { Set(value, max_value_); }

  // The product needs 64 bits, as an int would overflow once progress passes about 21 million. The
  // maximum is at least 1, so the division is defined.
  int Percent() const { return static_cast<int>(std::int64_t{progress_} * 100 / max_value_); }

 private:
  void Set(int progress, int max_value) {
    const int shown = Percent();
    // The maximum is settled first because it bounds the progress: lowering it to 50 pulls a
    // progress of 80 down to 50.
    max_value_ = std::max(max_value, 1);
    progress_ = std::clamp(progress, 0, max_value_);
    if (Percent() != shown) repaint_();
  }

  std::function<void()> repaint_;
  int max_value_ = 100;
  int progress_ = 0;
};

}  // namespace previewer
