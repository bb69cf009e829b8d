#include "runtime/tables/lock_retry.h"

#include <chrono>
#include <thread>

namespace runtime {

bool RetryLock(LockRetry retry, const std::function<bool()>& attempt) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kPauseBetweenCountedAttempts(50);
  // Short, because a busy user leaves only short gaps between one lock and the next.
  constexpr std::chrono::milliseconds kPauseWhileWaiting(1);

  if (attempt()) return true;
  const bool counted = retry.unit == LockRetry::Unit::kAttempts;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(retry.count);
  for (int made = 1; counted ? made < retry.count : Clock::now() < deadline; ++made) {
    std::this_thread::sleep_for(counted ? kPauseBetweenCountedAttempts : kPauseWhileWaiting);
    if (attempt()) return true;
  }
  return false;
}

}  // namespace runtime
