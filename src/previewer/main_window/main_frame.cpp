#include "previewer/main_window/main_frame.h"

#include <algorithm>
#include <utility>

#include "previewer/resources/resource_ids.h"
#include "win32/gdi.h"
#include "win32/message_box.h"
#include "win32/module.h"

namespace previewer {
namespace {

using win32::Scaled;

// Above WM_USER, which no pass dispatches.
constexpr UINT kRaisePostponed = WM_APP;

constexpr int kStatusBarId = 500;
constexpr SIZE kRestoredSize = {591, 395};

}  // namespace

MainFrame::MainFrame(CommandHandler handler) : handler_(std::move(handler)) {
  Create({.class_name = "TfrmPreviewer",
          .title = "Quillmar Previewer",
          .menu = menu_.bar(),
          .left = 0,
          .top = 0,
          .width = Scaled(kRestoredSize.cx),
          .height = Scaled(kRestoredSize.cy),
          .icon = LoadIconA(win32::ThisModule(), MAKEINTRESOURCEA(IDI_QUILLMAR))});

  const auto raise = [this](Command command) { Raise(command); };
  tool_bar_.emplace(handle_, raise, [this] { FormResize(); });
  page_.emplace(handle_, [this] { FocusPageBox(); });
  StatusBar = Control::Create(handle_, kStatusBarId, STATUSCLASSNAMEA, "", SBARS_SIZEGRIP);
  keyboard_.emplace(handle_, raise);
  input_filter_.emplace([this](MSG& message) { return FilterInput(message); });
  FormResize();
}

void MainFrame::Show() {
  if (!std::exchange(ever_shown_, true)) {
    ShowWindow(handle_, SW_SHOWMAXIMIZED);
  } else {
    ShowWindow(handle_, IsIconic(handle_) ? SW_RESTORE : SW_SHOW);
  }
  SetForegroundWindow(handle_);
}

void MainFrame::Postpone(Command command) {
  if (!IsPostponed(command)) postponed_.push_back(command);
}

bool MainFrame::IsPostponed(Command command) const {
  return std::find(postponed_.begin(), postponed_.end(), command) != postponed_.end();
}

void MainFrame::BecameIdle() {
  if (!postponed_.empty()) PostMessageA(handle_, kRaisePostponed, 0, 0);
}

void MainFrame::SetPrintEnabled(bool on) {
  print_enabled_ = on;
  menu_.SetVisible({Command::mnuPrint, Command::mnuPrinterSetup}, on);
  tool_bar_->SetPrintVisible(on);
}

void MainFrame::SetPrintMode(bool on) {
  menu_.SetEnabled({Command::mnuPrint, Command::mnuPrinterSetup}, !on);
  tool_bar_->SetPrintMode(on);
  if (GetActiveWindow() == handle_) FocusPageBox();
}

// While the box is disabled the frame takes the keys, which would be lost without any focus.
void MainFrame::FocusPageBox() {
  const Control box = tool_bar_->PageBox();
  SetFocus(box.IsEnabled() ? box.handle() : handle_);
}

void MainFrame::PaintPage() { page_->PaintImage(); }

void MainFrame::ShowCaption(const std::string& caption) {
  if (Text() != caption) SetText(caption);
}

void MainFrame::ShowPageCount(int pages) {
  tool_bar_->Item(lblPageCount).SetText("out of " + std::to_string(pages));
}

// Keys arrive outside any window procedure, so this is where their failures are caught.
void MainFrame::Raise(Command command) {
  // The keys for the next hit work even while its menu item is disabled.
  if (command != Command::mnuAgain && !menu_.Offers(command)) return;
  try {
    handler_(command);
  } catch (const std::exception& error) {
    win32::ShowUnhandledError(error);
  }
}

std::optional<LRESULT> MainFrame::OnMessage(const win32::Message& message) {
  switch (message.id) {
    case WM_ACTIVATE:
      if (keyboard_ && !HIWORD(message.wparam)) OnActivate(LOWORD(message.wparam) != WA_INACTIVE);
      return 0;
    case WM_SETFOCUS:
      if (keyboard_) FocusPageBox();
      return 0;
    case WM_ENABLE:
    case WM_ENTERMENULOOP:  // The release of a held key would go elsewhere.
      if (keyboard_) keyboard_->HandleKeyUp();
      return 0;
    case WM_DESTROY:
      input_filter_.reset();
      return 0;
    case kRaisePostponed:
      for (const Command command : std::exchange(postponed_, {})) Raise(command);
      return 0;
    default:
      return std::nullopt;
  }
}

void MainFrame::OnActivate(bool active) {
  keyboard_->HandleKeyUp();
  tool_bar_->ForgetLabelClicks();
  if (!active) {
    last_focus_ = GetFocus();
  } else if (IsChild(handle_, last_focus_) && IsWindowEnabled(last_focus_)) {
    SetFocus(last_focus_);
  } else {
    FocusPageBox();
  }
}

// The controls move without painting, and the frame is painted once when they are all in place:
// each would be painted on its own otherwise, and the window manager resizes the frame twice
// whenever it maps it maximised.
void MainFrame::FormResize() {
  if (!StatusBar.handle()) return;
  const RECT client = ClientRect();
  const int top = tool_bar_->Arrange(client.right);
  StatusBar.Send(WM_SIZE);
  const int bottom = client.bottom - win32::Height(StatusBar.ScreenRect());
  page_->MoveWithoutPainting(0, top, client.right, std::max(bottom - top, 0));
  RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The keys and the wheel work whichever control has the focus, except in the width box.
bool MainFrame::FilterInput(MSG& message) {
  if (message.hwnd != handle_ && !IsChild(handle_, message.hwnd)) return false;
  const HWND width_box = tool_bar_->WidthBox().handle();
  const bool in_width_box = message.hwnd == width_box || IsChild(width_box, message.hwnd);
  switch (message.message) {
    case WM_KEYDOWN:
      if (message.wParam == VK_TAB) return IsDialogMessageA(handle_, &message);
      return keyboard_->HandleKeyDown(message, in_width_box);
    case WM_KEYUP:
      keyboard_->HandleKeyUp();
      return false;
    case WM_MOUSEWHEEL:
      if (tool_bar_->WidthBox().Send(CB_GETDROPPEDSTATE)) return false;
      page_->TurnWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
      return true;
    default:
      return false;
  }
}

}  // namespace previewer
