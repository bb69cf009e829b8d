// The message loop of the program's one thread.
#pragma once

#include <functional>

#include "win32/windows_api.h"

namespace win32 {

// While it is alive, the loops below offer it each posted message before dispatching that, the
// newest filter first. It returns true for a message that it has dealt with. This is how
// accelerators and the keys of modeless dialogs work.
class MessageFilter {
 public:
  explicit MessageFilter(std::function<bool(MSG&)> filter);
  MessageFilter(const MessageFilter&) = delete;
  MessageFilter& operator=(const MessageFilter&) = delete;
  ~MessageFilter();

  bool operator()(MSG& message) const { return filter_(message); }

 private:
  std::function<bool(MSG&)> filter_;
};

// Runs until PostQuitMessage and returns its exit code.
int RunMessageLoop();

// Lets the waiting events run, those numbered up to `last_message` only. False when the program
// has been asked to quit; that request stays in the queue for the main loop.
bool DispatchPendingMessages(UINT last_message = UINT_MAX);

// Lets events run until `done` or until the time is up or the program is asked to quit. `done` is
// asked before each event, so keys typed ahead stay in the queue. Returns what it said last.
bool DispatchMessagesUntil(const std::function<bool()>& done, DWORD milliseconds = INFINITE);

// Registers the classes of the common controls, once.
void LoadCommonControls();

}  // namespace win32
