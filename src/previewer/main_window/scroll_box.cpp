#include "previewer/main_window/scroll_box.h"

#include <algorithm>

#include "base/scope_guard.h"
#include "win32/gdi.h"

namespace previewer {
namespace {

constexpr int kLine = 8;
constexpr int kWheelNotch = 60;

int BarOf(ScrollAxis axis) { return axis == ScrollAxis::kHorizontal ? SB_HORZ : SB_VERT; }

int Along(ScrollAxis axis, SIZE size) {
  return axis == ScrollAxis::kHorizontal ? size.cx : size.cy;
}

// What is left of a window's area when it has the bars that its content needs.
SIZE VisiblePart(SIZE window, SIZE content) {
  SIZE visible = window;
  // Twice, because one bar can take away the room that made the other unnecessary.
  for (int round = 0; round < 2; ++round) {
    if (content.cy > visible.cy) visible.cx = window.cx - GetSystemMetrics(SM_CXVSCROLL);
    if (content.cx > visible.cx) visible.cy = window.cy - GetSystemMetrics(SM_CYHSCROLL);
  }
  return {std::max(visible.cx, 1L), std::max(visible.cy, 1L)};
}

}  // namespace

int ScrollBox::ScrollPosition(ScrollAxis axis) const { return Along(axis, {offset_.x, offset_.y}); }

void ScrollBox::SetScrollPosition(ScrollAxis axis, int position) {
  position = std::clamp(position, 0, std::max(Along(axis, content_) - Along(axis, visible_), 0));
  if (position == ScrollPosition(axis)) return;
  (axis == ScrollAxis::kHorizontal ? offset_.x : offset_.y) = position;
  SetScrollPos(handle_, BarOf(axis), position, TRUE);
  Invalidate();
}

void ScrollBox::ScrollLines(ScrollAxis axis, int lines) {
  const int position = ScrollPosition(axis) + lines * kLine;
  if (position >= 0) SetScrollPosition(axis, position);
}

void ScrollBox::TurnWheel(int delta) {
  const int distance = delta * win32::Scaled(kWheelNotch) / WHEEL_DELTA;
  SetScrollPosition(ScrollAxis::kVertical, offset_.y - distance);
}

// Only a layout of the parent resizes the box, and the parent repaints it afterwards. Showing or
// hiding a bar resizes the client area while the bars are being set; but what they need depends on
// the size of the whole window, which they leave alone, so that is no reason to start over.
void ScrollBox::OnSize(int /*width*/, int /*height*/) {
  if (!updating_bars_) UpdateBars(/*repaint=*/false);
}

void ScrollBox::SetContentSize(SIZE size) {
  content_ = size;
  UpdateBars(/*repaint=*/true);
}

void ScrollBox::UpdateBars(bool repaint) {
  const base::ScopedValue updating(updating_bars_, true);
  const RECT window = ScreenRect();
  visible_ = VisiblePart({win32::Width(window), win32::Height(window)}, content_);
  for (const ScrollAxis axis : {ScrollAxis::kHorizontal, ScrollAxis::kVertical}) {
    SetScrollPosition(axis, ScrollPosition(axis));
    const SCROLLINFO bar = {.cbSize = sizeof bar,
                            .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                            .nMax = std::max(Along(axis, content_) - 1, 0),
                            .nPage = static_cast<UINT>(Along(axis, visible_)),
                            .nPos = ScrollPosition(axis)};
    SetScrollInfo(handle_, BarOf(axis), &bar, repaint);
  }
}

std::optional<LRESULT> ScrollBox::OnMessage(const win32::Message& message) {
  if (message.id != WM_HSCROLL && message.id != WM_VSCROLL) return std::nullopt;
  OnScroll(message.id == WM_HSCROLL ? ScrollAxis::kHorizontal : ScrollAxis::kVertical,
           LOWORD(message.wparam));
  return 0;
}

void ScrollBox::OnScroll(ScrollAxis axis, int request) {
  SCROLLINFO bar = {.cbSize = sizeof bar, .fMask = SIF_ALL};
  GetScrollInfo(handle_, BarOf(axis), &bar);
  const int page = Along(axis, visible_);
  switch (request) {
    case SB_LINEUP:
      return SetScrollPosition(axis, bar.nPos - kLine);
    case SB_LINEDOWN:
      return SetScrollPosition(axis, bar.nPos + kLine);
    case SB_PAGEUP:
      return SetScrollPosition(axis, bar.nPos - page);
    case SB_PAGEDOWN:
      return SetScrollPosition(axis, bar.nPos + page);
    case SB_THUMBTRACK:
      return SetScrollPosition(axis, bar.nTrackPos);
    case SB_TOP:
      return SetScrollPosition(axis, 0);
    case SB_BOTTOM:
      return SetScrollPosition(axis, bar.nMax);
    default:
      return;
  }
}

}  // namespace previewer
