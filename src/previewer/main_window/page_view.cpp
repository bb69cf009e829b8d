#include "previewer/main_window/page_view.h"

#include <utility>

#include "base/scope_guard.h"
#include "win32/gdi.h"
#include "win32/module.h"

namespace previewer {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kMarkedMargin = RGB(0, 128, 128);
constexpr COLORREF kShadow = RGB(0, 0, 0);

void Fill(HDC dc, const RECT& rect, COLORREF color) {
  const win32::UniqueBrush brush(CreateSolidBrush(color));
  FillRect(dc, &rect, brush.get());
}

// Fills `rect` but for the part that `front` will cover.
void FillBehind(HDC dc, const RECT& rect, HBRUSH brush, const RECT& front) {
  SaveDC(dc);
  ExcludeClipRect(dc, front.left, front.top, front.right, front.bottom);
  FillRect(dc, &rect, brush);
  RestoreDC(dc, -1);
}

}  // namespace

PageView::PageView(HWND parent, std::function<void()> on_mouse_up)
    : on_mouse_up_(std::move(on_mouse_up)),
      hand_(LoadCursorA(win32::ThisModule(), "HAND_CURSOR")),
      fist_(LoadCursorA(win32::ThisModule(), "FIST_CURSOR")) {
  Create({.class_name = "QuillmarPageView", .style = WS_CHILD | WS_VISIBLE, .parent = parent});
}

void PageView::SetPaperSize(const SheetLayout& layout) {
  bitmap_.Resize(layout.image.width, layout.image.height);
  if (layout == layout_) return;
  layout_ = layout;
  SetContentSize({layout.content_width, layout.content_height});
  Invalidate();
}

// The rest of the view stays as it was, and painting a whole screen of it costs far more.
void PageView::PaintImage() {
  const RECT image = ImageRect();
  InvalidateRect(handle_, &image, FALSE);
  UpdateWindow(handle_);
}

void PageView::MarkMargin(bool marked) {
  margin_marked_ = marked;
  Invalidate();
}

// Each pixel is painted once, so that nothing flickers without the back buffer, whose making and
// copying would cost as much again as all the rest of a painting.
void PageView::PaintEachPartOnce() {
  PAINTSTRUCT paint = {};
  HDC dc = BeginPaint(handle_, &paint);
  const base::ScopeExit end_paint([&] { EndPaint(handle_, &paint); });
  const RECT sheet = OnScreen(layout_.shpNonPrintable);
  const RECT image = ImageRect();
  const RECT shadow = OnScreen(layout_.shpShadow);

  SaveDC(dc);
  ExcludeClipRect(dc, sheet.left, sheet.top, sheet.right, sheet.bottom);
  FillBehind(dc, paint.rcPaint, GetSysColorBrush(COLOR_APPWORKSPACE), shadow);
  Fill(dc, shadow, kShadow);
  RestoreDC(dc, -1);
  const win32::UniqueBrush paper(CreateSolidBrush(margin_marked_ ? kMarkedMargin : kPaper));
  FillBehind(dc, sheet, paper.get(), image);
  if (RECT part; IntersectRect(&part, &image, &paint.rcPaint)) {
    BitBlt(dc, part.left, part.top, win32::Width(part), win32::Height(part), bitmap_.dc(),
           part.left - image.left, part.top - image.top, SRCCOPY);
  }
}

void PageView::OnPaint(HDC dc, const RECT& area) {
  const RECT sheet = OnScreen(layout_.shpNonPrintable);
  const RECT image = ImageRect();
  FillRect(dc, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
  Fill(dc, OnScreen(layout_.shpShadow), kShadow);
  Fill(dc, sheet, margin_marked_ ? kMarkedMargin : kPaper);

  if (RECT part; IntersectRect(&part, &image, &area)) {
    BitBlt(dc, part.left, part.top, win32::Width(part), win32::Height(part), bitmap_.dc(),
           part.left - image.left, part.top - image.top, SRCCOPY);
  }
  if (tools_) tools_->PaintRubberBand(dc, {sheet.left, sheet.top});
}

std::optional<LRESULT> PageView::OnMessage(const win32::Message& message) {
  switch (message.id) {
    case WM_LBUTTONDOWN:
      MouseDown(message.point());
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(message.point(), message.wparam & MK_LBUTTON);
      return 0;
    case WM_LBUTTONUP:
      MouseUp(message.point());
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(message.lparam) == HTCLIENT && ShowCursorAtMouse()) return TRUE;
      return std::nullopt;
    case WM_PAINT:
      // A tool's rubber band is drawn over the page, which takes the back buffer.
      if (IsToolChosen()) return std::nullopt;
      PaintEachPartOnce();
      return 0;
    default:
      return ScrollBox::OnMessage(message);
  }
}

void PageView::MouseDown(POINT point) {
  if (!IsOnImage(point)) return;
  SetCapture(handle_);
  if (IsToolChosen()) {
    tool_pressed_ = true;
    tools_->MouseDown(OnPage(point));
  } else {
    DragAnchor = {point.x + ScrollOffset().x, point.y + ScrollOffset().y};
    SetCursor(fist_);
  }
}

void PageView::MouseMove(POINT point, bool button_down) {
  if (tool_pressed_) tools_->MouseMove(OnPage(point));
  if (!DragAnchor) return;
  SetScrollPosition(ScrollAxis::kHorizontal, DragAnchor->x - point.x);
  SetScrollPosition(ScrollAxis::kVertical, DragAnchor->y - point.y);
  if (!button_down) MouseUp(point);
}

void PageView::MouseUp(POINT point) {
  ReleaseCapture();
  DragAnchor.reset();
  if (std::exchange(tool_pressed_, false)) tools_->MouseUp(OnPage(point));
  ShowCursorAtMouse();
  on_mouse_up_();
}

// False when the mouse is not over the page, where the ordinary arrow belongs.
bool PageView::ShowCursorAtMouse() const {
  POINT mouse = {};
  GetCursorPos(&mouse);
  ScreenToClient(handle_, &mouse);
  if (!IsOnImage(mouse)) return false;
  SetCursor(IsToolChosen() ? tools_->Cursor() : hand_);
  return true;
}

bool PageView::IsOnImage(POINT point) const {
  const RECT image = ImageRect();
  return PtInRect(&image, point);
}

RECT PageView::OnScreen(const Area& area) const {
  const int left = area.left - ScrollOffset().x;
  const int top = area.top - ScrollOffset().y;
  return {left, top, left + area.width, top + area.height};
}

PagePoint PageView::OnPage(POINT point) const {
  const RECT sheet = OnScreen(layout_.shpNonPrintable);
  const RECT image = ImageRect();
  return {.paper = {point.x - sheet.left, point.y - sheet.top},
          .image = {point.x - image.left, point.y - image.top}};
}

}  // namespace previewer
