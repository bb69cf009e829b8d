#include "runtime/win/command_window.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "runtime/win/input_hook.h"
#include "win32/gdi.h"
#include "win32/message_loop.h"

namespace runtime {
namespace {

constexpr std::array<std::string_view, 6> kReportedKeys = {"ENTER", "ESC",  "UP",
                                                           "DOWN",  "PGUP", "PGDN"};
constexpr int kLeftColumn = 20;
constexpr int kColumns = 30;
constexpr int kRows = 5;

}  // namespace

CommandWindow::CommandWindow(MainWindow& main_window, std::string_view title)
    : main_window_(main_window) {
  const SIZE cell = main_window.cell();
  POINT corner = {kLeftColumn * cell.cx,
                  std::max(main_window.Rows() - MainWindow::kConsoleRows, 0) * cell.cy};
  ClientToScreen(main_window.handle(), &corner);
  RECT frame = {0, 0, kColumns * cell.cx, kRows * cell.cy};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  Create({.class_name = "LoaderCommandWindow",
          .title = std::string(title),
          .parent = main_window.handle(),
          .left = corner.x,
          .top = corner.y,
          .width = win32::Width(frame),
          .height = win32::Height(frame),
          .class_style = CS_NOCLOSE});

  // Several lines only so that a long statement wraps.
  edit_ = win32::Control::Create(handle_, 100, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL);
  edit_.SetFont(main_window.font());
  edit_.Send(EM_SETLIMITTEXT, kLineLength);
  edit_.SetBounds(0, 0, ClientRect().right, ClientRect().bottom);
  SetVisible(true);
}

CommandWindow::~CommandWindow() { main_window_.ShowPanels({}); }

void CommandWindow::ShowPanels(std::vector<Panel> panels) {
  main_window_.ShowPanels(std::move(panels));
}

std::optional<ConsoleWindow::Input> CommandWindow::Edit(std::string_view line) {
  if (handle_ == nullptr) return std::nullopt;
  if (edit_.Text() != line) edit_.SetText(std::string(line));
  // Typing replaces the hint with which the console starts.
  edit_.Send(EM_SETSEL, std::exchange(is_first_line_, false) ? 0 : line.size(), line.size());
  if (GetFocus() != edit_.handle()) SetForegroundWindow(handle_);

  key_.reset();
  const win32::MessageFilter keys([&](MSG& message) { return TakeKey(message); });
  win32::DispatchMessagesUntil([&] { return key_ || handle_ == nullptr; });
  if (!key_) return std::nullopt;
  return Input{*key_, base::ReplaceAll(edit_.Text(), "\r\n", " ")};
}

int CommandWindow::InputRow() const {
  const auto caret_line = edit_.Send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1));
  return static_cast<int>(caret_line - edit_.Send(EM_GETFIRSTVISIBLELINE)) + 1;
}

int CommandWindow::Rows() const { return ClientRect().bottom / main_window_.cell().cy; }

bool CommandWindow::TakeKey(const MSG& message) {
  const std::optional<Key> key = message.hwnd == edit_.handle() ? KeyOf(message) : std::nullopt;
  if (key == " ") {
    DispatchMessageA(&message);
    if (HIWORD(edit_.Send(EM_GETSEL)) == edit_.Text().size()) key_ = key;
    return true;
  }
  if (std::find(kReportedKeys.begin(), kReportedKeys.end(), key) == kReportedKeys.end())
    return false;
  key_ = key;
  return true;
}

std::optional<LRESULT> CommandWindow::OnMessage(const win32::Message& message) {
  if (message.id == WM_SETFOCUS) edit_.Focus();
  return std::nullopt;
}

void CommandWindow::OnSize(int width, int height) { edit_.SetBounds(0, 0, width, height); }

}  // namespace runtime
