#include "previewer/annotations/annotation_tools.h"

#include <utility>

#include "engine/renderer.h"
#include "engine/text/numbers.h"
#include "previewer/annotations/color_dialog.h"
#include "previewer/annotations/edit_text_dialog.h"
#include "previewer/model/annotation_edits.h"
#include "win32/gdi.h"
#include "win32/message_box.h"

namespace previewer {
namespace {

engine::PagePoint ToInches(POINT point, const engine::PageGeometry& page) {
  return {point.x / page.PpiX, point.y / page.PpiY};
}

}  // namespace

void AnnotationTools::AddAutoText1Click() {
  const int answer = win32::ShowMessage(
      "Click at the location where you would like to add some text\r\n(Click OK first)",
      "Add Custom Text", MB_OKCANCEL);
  if (answer == IDOK) cmdAddTextClick();
}

void AnnotationTools::cmdEditTextClick() {
  host_.RunIfIdle([this](engine::tRenderer& renderer) {
    if (TfrmEditText(renderer).Execute(main_window_)) host_.Refresh();
  });
}

void AnnotationTools::cmdPickColorClick() {
  style_.color = AskForColor(main_window_, style_.color).value_or(style_.color);
}

void AnnotationTools::cboWidthChange(std::string_view text) {
  style_.width = engine::ParseIntDef(text, 1);
}

HCURSOR AnnotationTools::Cursor() const {
  return LoadCursorA(nullptr, adding_text_ ? IDC_IBEAM : IDC_CROSS);
}

void AnnotationTools::MouseDown(const PagePoint& point) {
  if (!adding_text_ && !shapes_.empty()) drag_ = {point.paper, point.paper};
}

void AnnotationTools::MouseMove(const PagePoint& point) {
  if (!drag_) return;
  drag_->end = point.paper;
  host_.InvalidatePage();
}

void AnnotationTools::MouseUp(const PagePoint& point) {
  MouseMove(point);
  if (const std::optional<Drag> drag = std::exchange(drag_, std::nullopt)) {
    InsertShape(shapes_.extract(shapes_.begin()).value(), *drag);
  } else if (std::exchange(adding_text_, false)) {
    AddTextAt(point.image);
  }
}

void AnnotationTools::PaintRubberBand(HDC dc, POINT sheet_corner) const {
  if (!drag_) return;
  RECT band{drag_->start.x, drag_->start.y, drag_->end.x, drag_->end.y};
  OffsetRect(&band, sheet_corner.x, sheet_corner.y);

  const win32::UniquePen pen(CreatePen(PS_SOLID, style_.width, style_.color));
  const win32::UniqueBrush fill(CreateSolidBrush(style_.color));
  const win32::Selection with_pen(dc, pen.get());
  const win32::Selection with_fill(dc, style_.filled ? fill.get() : GetStockObject(NULL_BRUSH));
  switch (*shapes_.begin()) {
    case ShapeKind::kLine:
      MoveToEx(dc, band.left, band.top, nullptr);
      LineTo(dc, band.right, band.bottom);
      break;
    case ShapeKind::kBox:
      Rectangle(dc, band.left, band.top, band.right, band.bottom);
      break;
    case ShapeKind::kOval:
      Ellipse(dc, band.left, band.top, band.right, band.bottom);
      break;
  }
}

void AnnotationTools::AddTextAt(POINT point) {
  host_.RunIfIdle([&](engine::tRenderer& renderer) {
    if (frmAddText.Execute(main_window_, renderer, host_.ShownPage(), ToInches(point, renderer))) {
      host_.Refresh();
    }
  });
}

void AnnotationTools::InsertShape(ShapeKind kind, const Drag& drag) {
  host_.RunIfIdle([&](engine::tRenderer& renderer) {
    AddShapeToPage(renderer, host_.ShownPage(),
                   {kind, ToInches(drag.start, renderer), ToInches(drag.end, renderer), style_});
    host_.Refresh();
  });
}

}  // namespace previewer
