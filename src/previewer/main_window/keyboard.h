#pragma once

#include <optional>

#include "previewer/main_window/command.h"
#include "win32/windows_api.h"

namespace previewer {

// Turns the main window's keys into commands. A held key acts at once, and from 300 ms on every
// 100 ms, unless the system's own key repeat is quicker.
class Keyboard {
 public:
  static constexpr int kRepeatTimer = 1;

  // The window passes its kRepeatTimer on to tmrKeyRepeatTimer.
  Keyboard(HWND window, CommandHandler handler) : window_(window), handler_(std::move(handler)) {}

  // True when the key is used up. While `typing`, only the menus' shortcuts are looked for.
  bool HandleKeyDown(const MSG& message, bool typing);
  void HandleKeyUp();
  void tmrKeyRepeatTimer();

 private:
  HWND window_;
  CommandHandler handler_;
  std::optional<Command> RepeatKey;
  bool Repeating = false;
};

}  // namespace previewer
