#pragma once

#include <string>

#include "engine/host.h"
#include "win32/message_box.h"
#include "win32/message_loop.h"

namespace previewer {

// Gives the engine message boxes and the message loop.
class EngineHost final : public engine::Host {
 public:
  void ShowMessage(std::string_view text, std::string_view caption,
                   engine::MessageButtons buttons) override {
    win32::ShowMessage(std::string(text), std::string(caption),
                       buttons == engine::MessageButtons::kOk ? MB_OK : MB_OKCANCEL);
  }

  void Beep() override { MessageBeep(MB_OK); }

  // Automation calls arrive as messages from WM_USER up. They stay queued until the pass is over.
  void RunEvents() override { win32::DispatchPendingMessages(WM_USER - 1); }
};

}  // namespace previewer
