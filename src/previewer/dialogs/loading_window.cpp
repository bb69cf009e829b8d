/*
 * Keeps one modeless progress window that is shown and hidden rather than made anew for each run.
 * A run goes from Begin through gauge changes and messages to DoneLoading, whose timer hides the
 * window. The gauge's callback only invalidates the bar; PaintGauge draws it from the current
 * state when WM_DRAWITEM arrives.
 */
#include "previewer/dialogs/loading_window.h"

#include "engine/text/str_funcs.h"
#include "previewer/dialogs/heading_font.h"
#include "win32/gdi.h"

namespace previewer {
namespace {

constexpr int kHideTimer = 1;
constexpr int kDoneMs = 1000;
constexpr int kStatePoints = 10;
constexpr COLORREF kBar = RGB(0x2B, 0x74, 0xD2);

}  // namespace

TfrmLoading::TfrmLoading(HWND owner)
    : Dialog(IDD_LOADING),
      gauge_([this] { gauge_bar().Invalidate(); }),
      state_font_(MakeHeadingFont(kStatePoints, FW_BOLD)) {
  // The window must exist before its label can take the font.
  CreateModeless(owner);
  lblLoading().SetFont(state_font_.get());
}

void TfrmLoading::Begin(const std::string& state) {
  // A timer left from the run before would otherwise hide the window in the middle of this one.
  StopTimer(kHideTimer);
  working_ = true;
  txtMsg.clear();
  lblLoading().SetText(state);
  ShowChange();
}

void TfrmLoading::DoneLoading() {
  working_ = false;
  // With no message left, the gauge shows its percentage again.
  txtMsg.clear();
  lblLoading().SetText("Done!");
  gauge_bar().Invalidate();
  UpdateWindow(handle_);
  StartTimer(kHideTimer, kDoneMs);
}

void TfrmLoading::SetMessage(const std::string& text) {
  txtMsg = text;
  ShowChange();
}

void TfrmLoading::Hide() {
  StopTimer(kHideTimer);
  SetVisible(false);
}

// Only a hidden window has to reach the screen at once; on one that is there, a change is painted
// with the next events, and a short load does not wait for each of its states to be drawn.
void TfrmLoading::ShowChange() {
  gauge_bar().Invalidate();
  if (IsVisible()) return;
  // SW_SHOWNA shows the window without activating it.
  ShowWindow(handle_, SW_SHOWNA);
  RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

std::optional<LRESULT> TfrmLoading::OnMessage(const win32::Message& message) {
  switch (message.id) {
    case WM_DRAWITEM:
      PaintGauge(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam));
      return TRUE;
    case WM_SETCURSOR:
      SetCursor(LoadCursorA(nullptr, working_ ? IDC_APPSTARTING : IDC_ARROW));
      return TRUE;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return std::nullopt;
  }
}

void TfrmLoading::PaintGauge(const DRAWITEMSTRUCT& item) const {
  const win32::BackBuffer buffer(item.hDC, item.rcItem);
  HDC dc = buffer.dc();
  RECT whole = item.rcItem;
  RECT bar = whole;
  // The item's rectangle starts at 0, so its right edge is also its width: 200 pixels at 35
  // percent give a bar of 70.
  bar.right = whole.right * gauge_.Percent() / 100;
  const win32::UniqueBrush bar_brush(CreateSolidBrush(kBar));
  // Background, bar and frame are painted in this order, so the frame stays visible over both.
  FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FillRect(dc, &bar, bar_brush.get());
  FrameRect(dc, &whole, GetSysColorBrush(COLOR_BTNSHADOW));

  const std::string text =
      engine::StrIsBlank(txtMsg) ? std::to_string(gauge_.Percent()) + "%" : txtMsg;
  const bool full = gauge_.Progress() == gauge_.MaxValue();
  const win32::Selection font(dc, win32::InterfaceFont());
  SetBkMode(dc, TRANSPARENT);
  // White text needs the blue bar behind all of it, so it waits for the full gauge; until then the
  // text is black.
  SetTextColor(dc, full ? RGB(255, 255, 255) : RGB(0, 0, 0));
  DrawTextA(dc, text.c_str(), -1, &whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace previewer
