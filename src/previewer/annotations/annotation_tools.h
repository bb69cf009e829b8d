#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "previewer/annotations/add_text_dialog.h"
#include "previewer/model/annotation_markup.h"
#include "win32/windows_api.h"

namespace previewer {

// What the annotation tools need of the main window.
class AnnotationHost {
 public:
  virtual ~AnnotationHost() = default;

  // Runs `job` with the previewer busy, so that nothing else uses the renderer or changes the
  // document meanwhile. Does nothing before the first activation, or when busy already.
  virtual void RunIfIdle(const std::function<void(engine::tRenderer&)>& job) = 0;
  virtual int ShownPage() const = 0;

  // Reloads the document and shows the same page.
  virtual void Refresh() = 0;

  // Asks for the page to be painted again, so that the rubber band moves.
  virtual void InvalidatePage() = 0;
};

// A point under the mouse, in pixels at the present zoom.
struct PagePoint {
  POINT paper;  // from the corner of the sheet
  POINT image;  // from the corner of its printable area
};

// Everything with which a user annotates the shown page. The main window owns the toolbar and the
// page, and forwards their events.
class AnnotationTools {
 public:
  AnnotationTools(HWND main_window, AnnotationHost& host)
      : main_window_(main_window), host_(host) {}

  void cmdAddTextClick() { adding_text_ = true; }
  void AddAutoText1Click();
  void cmdEditTextClick();
  void cmdDrawLineClick() { shapes_.insert(ShapeKind::kLine); }
  void cmdDrawBoxClick() { shapes_.insert(ShapeKind::kBox); }
  void cmdDrawCircleClick() { shapes_.insert(ShapeKind::kOval); }
  void cmdPickColorClick();
  void chkFilledClick(bool filled) { style_.filled = filled; }
  void cboWidthChange(std::string_view text);

  // The colour of the colour button's glyph.
  COLORREF DrawColor() const { return style_.color; }

  // While a tool is chosen the mouse belongs to it, and the page is not dragged.
  bool IsToolChosen() const { return adding_text_ || !shapes_.empty(); }
  // The cursor over the page while a tool is chosen.
  HCURSOR Cursor() const;

  // The page holds the mouse capture between down and up.
  void MouseDown(const PagePoint& point);
  void MouseMove(const PagePoint& point);
  void MouseUp(const PagePoint& point);

  // To be called last when painting the page; `sheet_corner` is where the sheet begins on `dc`.
  void PaintRubberBand(HDC dc, POINT sheet_corner) const;

 private:
  // From the press to the mouse, measured from the corner of the sheet.
  struct Drag {
    POINT start;
    POINT end;
  };

  void AddTextAt(POINT point);
  void InsertShape(ShapeKind kind, const Drag& drag);

  HWND main_window_;
  AnnotationHost& host_;
  TfrmAddText frmAddText;

  bool adding_text_ = false;
  std::set<ShapeKind> shapes_;  // The tools that wait for a drag, which goes to the first of them.
  ShapeStyle style_;
  std::optional<Drag> drag_;
};

}  // namespace previewer
