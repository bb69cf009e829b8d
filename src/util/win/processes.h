#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/screen/screen.h"

namespace util {

// Sleeps, without letting events run.
void Delay(double seconds);

// What `RunExitCode` gives in place of an exit code, which is never negative.
inline constexpr std::int64_t kNotStarted = -1;
inline constexpr std::int64_t kExitCodeUnknown = -2;
inline constexpr std::int64_t kWaitCancelled = -3;

// Starts a program, maximized, in `folder` or else the current one, and waits for its exit code.
// Keys pressed meanwhile are dropped; Esc ends the wait and leaves the program running.
std::int64_t RunExitCode(runtime::Screen& screen, const std::string& program,
                         const std::string& folder, const std::string& arguments);

// The 68 bytes of a 32-bit STARTUPINFO that asks for a maximized window.
std::string getStartupInfo();

// The system's text for an error code, by default the thread's last one: with its line end, and
// blanks up to 127 characters. 128 blanks when there is no text or it is longer.
std::string WinErrMsg(std::optional<std::int64_t> code = {});

}  // namespace util
