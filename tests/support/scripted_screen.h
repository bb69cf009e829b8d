#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "runtime/screen/screen.h"

namespace support {

// A screen that records what it is asked to show and answers from queues that the test fills.
class ScriptedScreen : public runtime::Screen {
 public:
  struct Message {
    std::string text;
    int type;
    std::string title;
  };

  // What the test provides.
  std::deque<int> answers;  // For message and button boxes; 1 once they have run out.
  std::deque<runtime::ConsoleWindow::Input> console_input;  // After the last, the window closes.
  int console_input_row = 1;
  int console_rows = 5;
  runtime::NameMap<bool> windows;  // Whether each is visible.
  std::optional<std::string> focused_field;

  // What the code under test did.
  bool main_window_visible = false;
  std::string output;
  std::string wait_window;              // Empty when none is up.
  std::vector<std::string> wait_texts;  // All that were shown.
  std::vector<Message> messages;
  std::vector<runtime::ButtonBox> button_boxes;
  std::vector<std::vector<std::string>> browsed;  // The headings, then the rows.
  std::vector<std::string> console_lines;         // Each line offered for editing.
  std::vector<runtime::Panel> panels;
  std::string active_window;
  runtime::NameMap<std::string> field_texts;
  std::string debug_output;
  int debugger_stops = 0;
  bool ended = false;

  void ShowMainWindow() override { main_window_visible = true; }
  std::string MainWindowCaption() const override { return "Test"; }
  runtime::ScreenFont MainWindowFont() const override { return {"Courier New", 9}; }
  void Print(std::string_view text) override { output += text; }

  void ShowWaitWindow(std::string_view text) override {
    wait_window = wait_texts.emplace_back(text);
  }
  void ClearWaitWindow() override { wait_window.clear(); }
  std::optional<runtime::Key> Wait(std::string_view text,
                                   std::optional<std::chrono::milliseconds>) override {
    wait_texts.emplace_back(text);
    ClearWaitWindow();
    return PollKey();
  }
  std::optional<runtime::Key> PollKey() override { return keyboard().TakeBuffered(); }

  int ShowMessageBox(std::string_view text, int type, std::string_view title) override {
    messages.push_back({std::string(text), type, std::string(title)});
    return NextAnswer();
  }
  int ShowButtonBox(const runtime::ButtonBox& box) override {
    button_boxes.push_back(box);
    return NextAnswer();
  }
  void Browse(const runtime::BrowseView& view) override {
    browsed.assign(1, {});
    for (const auto& column : view.columns) browsed[0].push_back(column.heading);
    for (int row = 0; row < view.row_count; ++row) browsed.push_back(view.row(row));
  }
  std::unique_ptr<runtime::ConsoleWindow> OpenConsoleWindow(std::string_view) override {
    return std::make_unique<Console>(*this);
  }

  void RegisterWindow(std::string_view name, std::intptr_t) override {
    windows[std::string(name)] = false;
  }
  bool HasWindow(std::string_view name) const override { return windows.contains(name); }
  std::vector<std::string> VisibleWindows() const override {
    std::vector<std::string> names;
    for (const auto& [name, visible] : windows) {
      if (visible) names.insert(name == active_window ? names.begin() : names.end(), name);
    }
    return names;
  }
  void ShowNamedWindow(std::string_view name, bool visible) override {
    if (HasWindow(name)) windows.find(name)->second = visible;
  }
  void ActivateWindow(std::string_view name) override {
    ShowNamedWindow(name, true);
    if (HasWindow(name)) active_window = windows.find(name)->first;
  }

  void RegisterField(std::string_view name, std::intptr_t) override { DisplayField(name, ""); }
  std::optional<std::string> FocusedField() const override { return focused_field; }
  void FocusField(std::string_view name) override { focused_field = name; }
  void DisplayField(std::string_view name, std::string_view text) override {
    field_texts[std::string(name)] = text;
  }

  void WriteDebugOutput(std::string_view text) override { debug_output += text; }
  bool StopInDebugger() override { return ++debugger_stops == 1; }  // Then it detaches.
  void EndProgram() override { ended = true; }

 private:
  class Console : public runtime::ConsoleWindow {
   public:
    explicit Console(ScriptedScreen& screen) : screen_(screen) {}

    void ShowPanels(std::vector<runtime::Panel> shown) override {
      screen_.panels = std::move(shown);
    }
    std::optional<Input> Edit(std::string_view line) override {
      screen_.console_lines.emplace_back(line);
      if (screen_.console_input.empty()) return std::nullopt;
      Input input = screen_.console_input.front();
      screen_.console_input.pop_front();
      return input;
    }
    int InputRow() const override { return screen_.console_input_row; }
    int Rows() const override { return screen_.console_rows; }

   private:
    ScriptedScreen& screen_;
  };

  int NextAnswer() {
    if (answers.empty()) return 1;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace support
