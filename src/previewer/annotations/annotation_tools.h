#pragma once

#include <memory>
#include <string_view>

#include "win32/windows_api.h"

namespace engine {
class tRenderer;
}

namespace previewer {

// What the annotation tools need of the main window.
class AnnotationHost {
 public:
  virtual ~AnnotationHost() = default;

  // Null before the first activation and while a pass runs; the tools then change nothing.
  virtual engine::tRenderer* IdleRenderer() = 0;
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
  AnnotationTools(HWND main_window, AnnotationHost& host);
  ~AnnotationTools();

  void cmdAddTextClick();
  void AddAutoText1Click();
  void cmdEditTextClick();
  void cmdDrawLineClick();
  void cmdDrawBoxClick();
  void cmdDrawCircleClick();
  void cmdPickColorClick();
  void chkFilledClick(bool filled);
  void cboWidthChange(std::string_view text);

  // The colour of the colour button's glyph.
  COLORREF DrawColor() const;

  // While a tool is chosen the mouse belongs to it, and the page is not dragged.
  bool IsToolChosen() const;
  // The cursor over the page while a tool is chosen.
  HCURSOR Cursor() const;

  // The page holds the mouse capture between down and up.
  void MouseDown(const PagePoint& point);
  void MouseMove(const PagePoint& point);
  void MouseUp(const PagePoint& point);

  // To be called last when painting the page; `sheet_corner` is where the sheet begins on `dc`.
  void PaintRubberBand(HDC dc, POINT sheet_corner) const;
};

}  // namespace previewer
