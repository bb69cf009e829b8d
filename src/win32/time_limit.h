// Work that may take too long, such as a call that a silent server can hold for ever: it runs on
// a thread of its own, which is left behind once the time is up.
#pragma once

#include <chrono>
#include <functional>

namespace win32 {

// Runs `work` on a new thread and waits at most `limit` for it. True when it ended in time; what
// it threw is then thrown here. False when the time ran out: the thread goes on alone, and its
// end or failure concerns no one, so `work` must own all that it uses. Throws when no thread can
// be started.
bool RunWithin(std::function<void()> work, std::chrono::milliseconds limit);

}  // namespace win32
