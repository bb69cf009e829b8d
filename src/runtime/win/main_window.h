#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/views.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace runtime {

// The program's main window: a grid of characters that shows the latest output and, while the
// console is open, its panels. It is created hidden.
class MainWindow : public win32::Window {
 public:
  // A message for this window that has `on_request` called, outside any hook.
  static constexpr UINT kRequest = WM_APP;
  // The console covers these, so the output keeps above them while there are panels.
  static constexpr int kConsoleRows = 10;

  static ScreenFont Font() { return {"Courier New", 9}; }

  MainWindow(std::function<void()> on_request, std::function<void()> on_close);

  void Print(std::string_view text);
  void ShowPanels(std::vector<Panel> panels);

  HFONT font() const { return font_.get(); }
  SIZE cell() const { return cell_; }
  int Rows() const { return ClientRect().bottom / cell_.cy; }
  int Columns() const { return ClientRect().right / cell_.cx; }

 private:
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnPaint(HDC dc, const RECT& area) override;
  void OnClose() override { on_close_(); }
  void PaintOutput(HDC dc, int columns) const;
  void PaintPanel(HDC dc, const Panel& panel, int right_column) const;
  void PaintText(HDC dc, int row, int column, std::string_view text) const;

  std::function<void()> on_request_;
  std::function<void()> on_close_;
  win32::UniqueFont font_;
  SIZE cell_;
  std::deque<std::string> output_{1};
  std::vector<Panel> panels_;  // From right to left.
};

}  // namespace runtime
