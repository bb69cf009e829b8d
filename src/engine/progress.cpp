/*
 * Moves the gauge and runs the host's events once the interval is over; until then, or until
 * UpdateGauge is called directly, steps pile up in unshown_steps_.
 */
#include "engine/progress.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kInterval(16);

}  // namespace

void Progress::UpdateIfDue() {
  if (host_.Now() - last_update_ < kInterval) return;
  UpdateGauge();
  host_.RunEvents();
  // Read anew because the handlers may take long; the next interval counts from their end.
  last_update_ = host_.Now();
}

void Progress::UpdateGauge() {
  const auto steps = static_cast<std::int64_t>(std::exchange(unshown_steps_, 0));
  if (gauge_ == nullptr || steps == 0) return;
  try {
    const auto progress = std::min<std::int64_t>(gauge_->Progress() + steps, gauge_->MaxValue());
    gauge_->SetProgress(static_cast<int>(progress));
  } catch (const std::exception& error) {
    host_.ShowMessage(error.what(), "Error updating Gauge", MessageButtons::kOk);
    gauge_ = nullptr;
  }
}

}  // namespace engine
