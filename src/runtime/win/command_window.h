#pragma once

#include <optional>
#include <string_view>

#include "runtime/screen/views.h"
#include "runtime/win/main_window.h"

namespace runtime {

// The console's window: one edit line that floats near the bottom of the main window.
class CommandWindow : public ConsoleWindow, private win32::Window {
 public:
  CommandWindow(MainWindow& main_window, std::string_view title);
  ~CommandWindow() override;

  void ShowPanels(std::vector<Panel> panels) override;
  std::optional<Input> Edit(std::string_view line) override;
  int InputRow() const override;
  int Rows() const override;

 private:
  bool TakeKey(const MSG& message);
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnSize(int width, int height) override;
  void OnClose() override {}

  MainWindow& main_window_;
  win32::Control edit_;
  std::optional<Key> key_;
  bool is_first_line_ = true;
};

}  // namespace runtime
