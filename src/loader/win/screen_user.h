#pragma once

#include "loader/user.h"
#include "runtime/win/windows_screen.h"

namespace loader {

// The user at the run time's screen.
class ScreenUser final : public User {
 public:
  explicit ScreenUser(runtime::WindowsScreen& screen) : screen_(screen) {}

  void Tell(const std::string& text, const std::string& title) override;
  Answer Ask(const std::string& text, const std::string& title, Choices choices) override;
  void ShowWait(const std::string& text) override { screen_.ShowWaitWindow(text); }
  void ClearWait() override { screen_.ClearWaitWindow(); }
  void FlashWait(const std::string& text, double seconds) override;
  bool EscapePressed() override;
  void CopyErrorDetails(const std::exception& error) override;

 private:
  int ShowBox(const std::string& text, const std::string& title, int type);

  runtime::WindowsScreen& screen_;
};

}  // namespace loader
