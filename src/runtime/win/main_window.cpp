#include "runtime/win/main_window.h"

#include <algorithm>

#include "base/path.h"
#include "runtime/screen/text_lines.h"
#include "runtime/win/fonts.h"
#include "win32/gdi.h"
#include "win32/module.h"

namespace runtime {
namespace {

constexpr std::size_t kKeptLines = 300;
constexpr std::size_t kKeptCharacters = 4096;  // Of one line.
constexpr int kRowsBelowPanels = 6;

}  // namespace

MainWindow::MainWindow(std::function<void()> on_request, std::function<void()> on_close)
    : on_request_(std::move(on_request)),
      on_close_(std::move(on_close)),
      font_(MakeFont(Font())),
      cell_(MeasureText(font_.get(), "0")) {
  Create({.class_name = "LoaderMainWindow",
          .title = base::StemOf(win32::ModulePath()),
          .class_style = CS_HREDRAW | CS_VREDRAW,
          .icon = LoadIconA(win32::ThisModule(), MAKEINTRESOURCEA(1))});
}

void MainWindow::Print(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  for (const std::string& line : lines) {
    if (&line != &lines.front()) output_.emplace_back();
    output_.back().append(line, 0, kKeptCharacters - output_.back().size());
    if (output_.size() > kKeptLines) output_.pop_front();
  }
  Invalidate();
}

void MainWindow::ShowPanels(std::vector<Panel> panels) {
  panels_ = std::move(panels);
  Invalidate();
}

std::optional<LRESULT> MainWindow::OnMessage(const win32::Message& message) {
  if (message.id != kRequest) return std::nullopt;
  on_request_();
  return 0;
}

void MainWindow::OnPaint(HDC dc, const RECT& area) {
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  const win32::Selection selection(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);

  int free_columns = Columns();
  for (const Panel& panel : panels_) {
    if (panel.columns_from_right > Columns()) break;
    PaintPanel(dc, panel, free_columns);
    free_columns = Columns() - panel.columns_from_right;
  }
  constexpr int kLeastOutputColumns = 30;
  PaintOutput(dc, std::max(free_columns - 1, kLeastOutputColumns));
}

void MainWindow::PaintOutput(HDC dc, int columns) const {
  std::vector<std::string> lines;
  for (const std::string& line : output_) {
    for (std::string& piece : WrapLines(line, static_cast<std::size_t>(columns))) {
      lines.push_back(std::move(piece));
    }
  }
  const int count = static_cast<int>(lines.size());
  const int first = std::max(0, count - (Rows() - (panels_.empty() ? 0 : kConsoleRows)));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  for (int i = first; i < count; ++i) PaintText(dc, i - first, 0, lines[i]);
}

void MainWindow::PaintPanel(HDC dc, const Panel& panel, int right_column) const {
  const int left_column = Columns() - panel.columns_from_right;
  const int count = std::clamp(Rows() - kRowsBelowPanels, 0, static_cast<int>(panel.lines.size()));
  RECT area = {left_column * cell_.cx, 0, right_column * cell_.cx - 2, (count + 1) * cell_.cy};
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  area.bottom = cell_.cy;
  FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));

  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  PaintText(dc, 0, left_column, panel.title);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const auto width = static_cast<std::size_t>(right_column - left_column);
  for (int i = 0; i < count; ++i)
    PaintText(dc, i + 1, left_column, panel.lines[i].substr(0, width));
}

void MainWindow::PaintText(HDC dc, int row, int column, std::string_view text) const {
  TextOutA(dc, column * cell_.cx + 2, row * cell_.cy, text.data(), static_cast<int>(text.size()));
}

}  // namespace runtime
