#pragma once

#include <functional>
#include <optional>

#include "previewer/annotations/annotation_tools.h"
#include "previewer/gdi/memory_bitmap.h"
#include "previewer/main_window/scroll_box.h"
#include "previewer/model/sheet_layout.h"

namespace previewer {

// Shows the sheet of paper with its shadow. Painting only copies the page bitmap. The mouse drags
// the page about, unless an annotation tool has it.
class PageView final : public ScrollBox {
 public:
  // `on_mouse_up` follows every release of the left button.
  PageView(HWND parent, std::function<void()> on_mouse_up);

  MemoryBitmap& PageBitmap() { return bitmap_; }
  const SheetLayout& layout() const { return layout_; }

  // Throws OutOfResources and stays as it was when the page is too large. Does not repaint, but a
  // sheet that moves or changes its size is marked for repainting.
  void SetPaperSize(const SheetLayout& layout);

  // Repaints the printable area at once, for a page that has been drawn anew.
  void PaintImage();

  // Null for none.
  void SetTools(AnnotationTools* tools) { tools_ = tools; }

  // Colours the unprintable margin, as goes with the test pattern.
  void MarkMargin(bool marked);

  // The printable area in the window's client coordinates.
  RECT ImageRect() const { return OnScreen(layout_.image); }

 private:
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnPaint(HDC dc, const RECT& area) override;
  void PaintEachPartOnce();

  void MouseDown(POINT point);
  void MouseMove(POINT point, bool button_down);
  void MouseUp(POINT point);
  bool ShowCursorAtMouse() const;

  bool IsToolChosen() const { return tools_ && tools_->IsToolChosen(); }
  bool IsOnImage(POINT point) const;
  RECT OnScreen(const Area& area) const;
  PagePoint OnPage(POINT point) const;

  std::function<void()> on_mouse_up_;
  MemoryBitmap bitmap_;
  SheetLayout layout_;
  AnnotationTools* tools_ = nullptr;
  bool margin_marked_ = false;
  bool tool_pressed_ = false;
  std::optional<POINT> DragAnchor;  // The grabbed point of the content, while dragging.
  HCURSOR hand_;
  HCURSOR fist_;
};

}  // namespace previewer
