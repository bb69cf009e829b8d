#pragma once

#include <functional>

#include "runtime/settings.h"

namespace runtime {

// Calls `attempt` until it answers true, with short pauses, for as long as `retry` allows and at
// least once. Answers whether it did.
bool RetryLock(LockRetry retry, const std::function<bool()>& attempt);

}  // namespace runtime
