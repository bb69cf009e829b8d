// The person in front of the launcher, as the update logic sees them.

#pragma once

#include <exception>
#include <string>

namespace loader {

enum class Choices { kYesNo, kYesNoCancel };
enum class Answer { kYes, kNo, kCancel };

class User {
 public:
  virtual ~User() = default;

  // Message boxes. An empty title stands for the launcher's own.
  virtual void Tell(const std::string& text, const std::string& title) = 0;
  virtual Answer Ask(const std::string& text, const std::string& title, Choices choices) = 0;

  // The wait window stays until it is cleared or replaced; a flashed one holds the caller up and
  // then goes by itself.
  virtual void ShowWait(const std::string& text) = 0;
  virtual void ClearWait() = 0;
  virtual void FlashWait(const std::string& text, double seconds) = 0;

  // Lets the windows handle their events, and tells whether Esc was pressed since the last call.
  virtual bool EscapePressed() = 0;

  // Puts a description of `error` on the clipboard, for a message to the support desk.
  virtual void CopyErrorDetails(const std::exception& error) = 0;
};

// Shows a wait window for as long as it lives.
class WaitNotice {
 public:
  WaitNotice(User& user, const std::string& text) : user_(user) { user_.ShowWait(text); }
  ~WaitNotice() { user_.ClearWait(); }

  WaitNotice(const WaitNotice&) = delete;
  WaitNotice& operator=(const WaitNotice&) = delete;

 private:
  User& user_;
};

}  // namespace loader
