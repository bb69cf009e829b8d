#pragma once

#include <functional>
#include <optional>

#include "runtime/screen/keyboard.h"
#include "win32/handles.h"

namespace runtime {

// Sees every message that this thread takes from its queue, whoever runs the loop: a package has
// loops of its own. The observer may change the message, and must not throw. One lives at a time.
class InputHook {
 public:
  explicit InputHook(std::function<void(MSG&)> observer);
  InputHook(const InputHook&) = delete;
  InputHook& operator=(const InputHook&) = delete;
  ~InputHook();

 private:
  static LRESULT CALLBACK Procedure(int code, WPARAM removal, LPARAM message);

  std::function<void(MSG&)> observer_;
  win32::Unique<HHOOK, UnhookWindowsHookEx> hook_;
};

// The key press that a message stands for. Each press is named by one of its messages only.
std::optional<Key> KeyOf(const MSG& message);

}  // namespace runtime
