#pragma once

#include <deque>

#include "runtime/screen/screen.h"
#include "runtime/win/application_windows.h"
#include "runtime/win/input_hook.h"
#include "runtime/win/main_window.h"
#include "runtime/win/wait_window.h"

namespace runtime {

// The real screen. A program has one, made on the thread that runs its windows. Closing the main
// window ends the program.
class WindowsScreen final : public Screen {
 public:
  WindowsScreen();

  HWND main_window() const { return main_window_.handle(); }
  // The caller keeps the icon alive.
  void SetIcon(HICON icon);
  HICON icon() const;
  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINIMIZED. A hidden window stays hidden until
  // `ShowMainWindow`.
  void SetMainWindowState(int state);
  // Whether the main window has a system menu, and with it the buttons of its title bar.
  void SetSystemMenu(bool shown);

  void ShowMainWindow() override;
  std::string MainWindowCaption() const override { return main_window_.Text(); }
  ScreenFont MainWindowFont() const override { return MainWindow::Font(); }
  void Print(std::string_view text) override { main_window_.Print(text); }

  void ShowWaitWindow(std::string_view text) override { wait_window_.Show(text); }
  void ClearWaitWindow() override { wait_window_.SetVisible(false); }
  std::optional<Key> Wait(std::string_view text,
                          std::optional<std::chrono::milliseconds> timeout = {}) override;
  std::optional<Key> PollKey() override;

  int ShowMessageBox(std::string_view text, int type, std::string_view title) override;
  int ShowButtonBox(const ButtonBox& box) override;
  void Browse(const BrowseView& view) override;
  std::unique_ptr<ConsoleWindow> OpenConsoleWindow(std::string_view title) override;

  void RegisterWindow(std::string_view name, std::intptr_t handle) override;
  bool HasWindow(std::string_view name) const override { return windows_.Find(name).has_value(); }
  std::vector<std::string> VisibleWindows() const override { return windows_.VisibleNames(); }
  void ShowNamedWindow(std::string_view name, bool visible) override;
  void ActivateWindow(std::string_view name) override;

  void RegisterField(std::string_view name, std::intptr_t handle) override;
  std::optional<std::string> FocusedField() const override { return fields_.NameOf(GetFocus()); }
  void FocusField(std::string_view name) override;
  void DisplayField(std::string_view name, std::string_view text) override;

  void WriteDebugOutput(std::string_view text) override;
  bool StopInDebugger() override;
  void EndProgram() override;

 private:
  enum class KeyRouting {
    kUsual,  // Bound keys run; the others go to their window, or from the main one to the buffer.
    kCaptured,   // Bound keys run; all others go to the buffer.
    kUntouched,  // A modal window of ours gets all keys.
  };

  void Observe(MSG& message);
  void RunPressedBindings();

  KeyRouting routing_ = KeyRouting::kUsual;
  std::deque<Key> pressed_bound_keys_;
  bool clicked_ = false;
  int main_window_state_ = SW_SHOWNORMAL;
  NamedHandles windows_;
  NamedHandles fields_;
  MainWindow main_window_;
  WaitWindow wait_window_;
  InputHook hook_;
};

}  // namespace runtime
