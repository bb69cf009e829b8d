#pragma once

#include <map>
#include <string>

#include "previewer/main_window/tool_bar_items.h"
#include "previewer/model/progress_gauge.h"
#include "previewer/model/triple_click.h"
#include "win32/tooltips.h"
#include "win32/window.h"

namespace previewer {

// The strip of controls above the page. It wraps onto further rows when the window is narrow.
// A triple click on one of its labels shows or hides the debug buttons.
class ToolBar final : public win32::Window {
 public:
  // `on_items_changed` asks the parent to call Arrange.
  ToolBar(HWND parent, CommandHandler handler, std::function<void()> on_items_changed);

  // Takes the top of the parent, and returns the height that it needs. Paints nothing: the parent
  // repaints itself afterwards.
  int Arrange(int width);

  win32::Control PageBox() const { return Item(IdOf(Command::edtPageNum)); }
  win32::Control ZoomBox() const { return Item(IdOf(Command::edtZoom)); }
  win32::Control WidthBox() const { return Item(IdOf(Command::cboWidth)); }
  bool IsFilledChecked() const { return Item(IdOf(Command::chkFilled)).IsChecked(); }
  engine::TGauge& RenderGauge() { return gauge_; }

  // Changes the page box or the zoom box without raising its command.
  void ShowNumber(win32::Control box, int number);
  void ShowDrawColor(COLORREF color);
  void SetPrintVisible(bool visible);
  void SetPrintMode(bool on);
  void ForgetLabelClicks() { label_clicks_.Reset(); }

 private:
  void Add(const ToolBarItem& item, const win32::Tooltips& hints);
  void SetGlyph(int id, win32::UniqueIcon glyph);
  void Post(Command command) const;
  void PaintGauge(const DRAWITEMSTRUCT& item) const;
  bool IsShown(const ToolBarItem& item) const;

  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int id, int code) override;
  LRESULT OnNotify(NMHDR& header) override;
  void OnPaint(HDC dc, const RECT& area) override;

  CommandHandler handler_;
  std::function<void()> on_items_changed_;
  std::map<int, win32::UniqueIcon> glyphs_;
  std::vector<RECT> dividers_;
  ProgressGauge gauge_;
  mutable win32::UniqueIcon dial_;  // As the gauge showed it last.
  mutable int dial_percent_ = -1;
  TripleClick label_clicks_;
  bool print_visible_ = true;
  bool debug_visible_ = false;
  bool quiet_ = false;  // The program, not the user, is changing a box.
};

}  // namespace previewer
