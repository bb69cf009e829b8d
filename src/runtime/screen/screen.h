#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/keyboard.h"
#include "runtime/screen/views.h"

namespace runtime {

// What the run time shows and how it hears the user. `runtime::WindowsScreen` is the real one.
// A line break in any text given to it may be CR, LF or CR LF.
class Screen {
 public:
  virtual ~Screen() = default;

  Keyboard& keyboard() { return keyboard_; }

  // The main window starts hidden.
  virtual void ShowMainWindow() = 0;
  virtual std::string MainWindowCaption() const = 0;
  virtual ScreenFont MainWindowFont() const = 0;
  // Writes to the main window where the last output ended.
  virtual void Print(std::string_view text) = 0;
  // Starts a new line and writes `text` there, as the "?" statement does.
  void PrintLine(std::string_view text) { Print("\n" + std::string(text)); }

  // The wait window is a small note above the other windows. It stays until it is cleared or
  // replaced; showing it is cheap enough for a progress text.
  virtual void ShowWaitWindow(std::string_view text) = 0;
  virtual void ClearWaitWindow() = 0;
  // Shows it until a key or mouse button is pressed or the time is up, and returns the key.
  virtual std::optional<Key> Wait(std::string_view text,
                                  std::optional<std::chrono::milliseconds> timeout = {}) = 0;

  // Lets pending events run, then takes the oldest key of the buffer without waiting. Keys pressed
  // since events last ran count, whichever window has the focus.
  virtual std::optional<Key> PollKey() = 0;

  // The system's message box, with its numbers for type and answer (util/message_box.h).
  virtual int ShowMessageBox(std::string_view text, int type, std::string_view title) = 0;
  // Returns the number of the button clicked, from 1, or 0 when the box was closed otherwise.
  virtual int ShowButtonBox(const ButtonBox& box) = 0;
  // Shows the rows in a read-only grid until the user closes it.
  virtual void Browse(const BrowseView& view) = 0;
  virtual std::unique_ptr<ConsoleWindow> OpenConsoleWindow(std::string_view title) = 0;

  // The application's windows, under the case-blind names that it registered. A name that no
  // window has is passed over.
  virtual void RegisterWindow(std::string_view name, std::intptr_t handle) = 0;
  virtual bool HasWindow(std::string_view name) const = 0;
  virtual std::vector<std::string> VisibleWindows() const = 0;  // The one on top comes first.
  virtual void ShowNamedWindow(std::string_view name, bool visible) = 0;
  virtual void ActivateWindow(std::string_view name) = 0;  // Shows it and gives it the focus.

  // The application's entry fields, each named after the variable, array element ("days(2)") or
  // table field that it edits.
  virtual void RegisterField(std::string_view name, std::intptr_t handle) = 0;
  virtual std::optional<std::string> FocusedField() const = 0;
  virtual void FocusField(std::string_view name) = 0;
  virtual void DisplayField(std::string_view name, std::string_view text) = 0;

  virtual void WriteDebugOutput(std::string_view text) = 0;
  // Stops in the debugger; false when none is attached.
  virtual bool StopInDebugger() = 0;
  // Ends the process, for places from which Quit cannot be thrown.
  virtual void EndProgram() = 0;

 private:
  Keyboard keyboard_;
};

}  // namespace runtime
