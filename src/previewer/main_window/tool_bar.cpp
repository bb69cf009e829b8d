#include "previewer/main_window/tool_bar.h"

#include <algorithm>
#include <utility>

#include "base/scope_guard.h"
#include "win32/gdi.h"

namespace previewer {
namespace {

using Kind = ToolBarItem::Kind;
using win32::Control;
using win32::Scaled;

constexpr int kGlyphSize = 16;
constexpr int kDialSize = 32;
constexpr int kListHeight = 320;
constexpr int kZoomDigits = 3;
constexpr int kWidestPen = 20;

struct ControlClass {
  const char* name;
  DWORD style;
  DWORD extended_style = 0;
};

ControlClass ClassOf(Kind kind) {
  switch (kind) {
    case Kind::kLabel:
      return {WC_STATICA, SS_CENTERIMAGE | SS_CENTER | SS_NOTIFY};
    case Kind::kBox:
      return {WC_EDITA, WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, WS_EX_CLIENTEDGE};
    case Kind::kSpin:
      return {UPDOWN_CLASSA, 0};
    case Kind::kButton:
      return {WC_BUTTONA, WS_TABSTOP};
    case Kind::kGlyphButton:
      return {WC_BUTTONA, WS_TABSTOP | BS_ICON};
    case Kind::kCheckBox:
      return {WC_BUTTONA, WS_TABSTOP | BS_AUTOCHECKBOX};
    case Kind::kList:
      return {WC_COMBOBOXA, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN};
    case Kind::kGauge:
      return {WC_STATICA, SS_OWNERDRAW | SS_NOTIFY};
  }
  return {};
}

std::vector<std::string> PenWidths() {
  std::vector<std::string> widths;
  for (int width = 1; width <= kWidestPen; ++width) widths.push_back(std::to_string(width));
  return widths;
}

// A combo box chooses its own height, so the other fields are made to match it.
void Place(Control control, Kind kind, RECT cell, int field_height) {
  if (kind == Kind::kBox || kind == Kind::kSpin || kind == Kind::kList) {
    cell.top += (win32::Height(cell) - field_height) / 2;
    cell.bottom = cell.top + (kind == Kind::kList ? Scaled(kListHeight) : field_height);
  }
  if (kind == Kind::kCheckBox) cell.left += Scaled(4);

  POINT present = {control.ScreenRect().left, control.ScreenRect().top};
  MapWindowPoints(HWND_DESKTOP, GetParent(control.handle()), &present, 1);
  if (present.x != cell.left || present.y != cell.top) {
    control.MoveWithoutPainting(cell.left, cell.top, win32::Width(cell), win32::Height(cell));
  }
}

}  // namespace

ToolBar::ToolBar(HWND parent, CommandHandler handler, std::function<void()> on_items_changed)
    : handler_(std::move(handler)),
      on_items_changed_(std::move(on_items_changed)),
      gauge_([this] { Item(kRenderGauge).Invalidate(); }) {
  const base::ScopedValue quiet(quiet_, true);
  Create({.class_name = "QuillmarToolBar",
          .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
          .extended_style = WS_EX_CONTROLPARENT,
          .parent = parent});
  const win32::Tooltips hints(handle_);
  for (const ToolBarItem& item : ToolBarItems()) Add(item, hints);
  PageBox().Send(EM_SETSEL, 0, -1);
  ZoomBox().Send(EM_SETLIMITTEXT, kZoomDigits);
  ShowDrawColor(RGB(0, 0, 0));
}

void ToolBar::Add(const ToolBarItem& item, const win32::Tooltips& hints) {
  const ControlClass type = ClassOf(item.kind);
  const Control control =
      Control::Create(handle_, item.id, type.name, item.text, type.style, type.extended_style);
  if (item.hint) hints.Add(control, item.hint);
  if (item.glyph) SetGlyph(item.id, MakeGlyph(*item.glyph, Scaled(kGlyphSize)));
  if (item.kind == Kind::kSpin) {
    control.Send(UDM_SETRANGE32, -1, 1);
    control.Send(UDM_SETPOS32, 0, 0);
  } else if (item.kind == Kind::kList) {
    control.SetItems(PenWidths());
    control.SelectIndex(0);
  }
}

void ToolBar::SetGlyph(int id, win32::UniqueIcon glyph) {
  Item(id).Send(BM_SETIMAGE, IMAGE_ICON, glyph.get());
  glyphs_[id] = std::move(glyph);
}

bool ToolBar::IsShown(const ToolBarItem& item) const {
  if (item.id == IdOf(cmdPrint)) return print_visible_;
  return debug_visible_ || !item.IsDebugButton();
}

int ToolBar::Arrange(int width) {
  std::vector<ToolBarItem> shown;
  for (const ToolBarItem& item : ToolBarItems()) {
    Item(item.id).SetVisible(IsShown(item));
    if (IsShown(item)) shown.push_back(item);
  }
  ToolBarLayout layout = ToolBarLayout::For(shown, width);
  const int field_height = win32::Height(WidthBox().ScreenRect());
  for (size_t i = 0; i < shown.size(); ++i) {
    Place(Item(shown[i].id), shown[i].kind, layout.cells[i], field_height);
  }
  // Resizing a combo box selects its text.
  WidthBox().Send(CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
  dividers_ = std::move(layout.dividers);
  MoveWithoutPainting(0, 0, width, layout.height);
  return layout.height;
}

void ToolBar::ShowNumber(Control box, int number) {
  const std::string text = std::to_string(number);
  if (box.Text() == text) return;
  const base::ScopedValue quiet(quiet_, true);
  box.SetText(text);
  box.Send(EM_SETSEL, 0, -1);
}

void ToolBar::ShowDrawColor(COLORREF color) {
  SetGlyph(IdOf(Command::cmdPickColor), MakeSwatch(color, Scaled(kGlyphSize)));
}

void ToolBar::SetPrintVisible(bool visible) {
  print_visible_ = visible;
  on_items_changed_();
}

void ToolBar::SetPrintMode(bool on) {
  for (const Control control :
       {PageBox(), Item(spnPageNum), ZoomBox(), Item(spnZoom), Item(IdOf(cmdPrint))}) {
    control.SetEnabled(!on);
  }
}

// For a control that is in the middle of something: the command may let events run.
void ToolBar::Post(Command command) const {
  PostMessageA(GetParent(handle_), WM_COMMAND, IdOf(command), 0);
}

std::optional<LRESULT> ToolBar::OnMessage(const win32::Message& message) {
  if (message.id != WM_DRAWITEM) return std::nullopt;
  PaintGauge(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam));
  return TRUE;
}

void ToolBar::OnCommand(int id, int code) {
  const auto items = ToolBarItems();
  const auto item = std::find_if(items.begin(), items.end(),
                                 [id](const ToolBarItem& candidate) { return candidate.id == id; });
  if (quiet_ || item == items.end()) return;

  const auto command = static_cast<Command>(id);
  switch (item->kind) {
    case Kind::kLabel:
      if (id != lblPercent && label_clicks_.Click(TripleClick::Clock::now())) {
        debug_visible_ = !debug_visible_;
        on_items_changed_();
      }
      break;
    case Kind::kBox:
      if (code == EN_CHANGE) handler_(command);
      if (code == EN_KILLFOCUS) Post(Command::kBoxLeft);
      break;
    case Kind::kList:
      if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE) Post(command);
      break;
    case Kind::kButton:
    case Kind::kGlyphButton:
    case Kind::kCheckBox:
      if (code == BN_CLICKED) handler_(command);
      break;
    default:
      break;
  }
}

LRESULT ToolBar::OnNotify(NMHDR& header) {
  if (header.code != UDN_DELTAPOS) return 0;
  const bool up = reinterpret_cast<NMUPDOWN&>(header).iDelta > 0;
  if (header.idFrom == spnPageNum) {
    Post(up ? Command::mnuPrevPage : Command::mnuNextPage);
    PageBox().Focus();
  } else {
    Post(up ? Command::kSpinZoomUp : Command::kSpinZoomDown);
    ZoomBox().Focus();
  }
  return TRUE;  // The spin button's own position stays where it is.
}

void ToolBar::OnPaint(HDC dc, const RECT& area) {
  Window::OnPaint(dc, area);
  RECT edge = ClientRect();
  edge.top = edge.bottom - 1;
  FillRect(dc, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
  for (const RECT& divider : dividers_) FillRect(dc, &divider, GetSysColorBrush(COLOR_BTNSHADOW));
}

void ToolBar::PaintGauge(const DRAWITEMSTRUCT& item) const {
  const win32::BackBuffer buffer(item.hDC, item.rcItem);
  const int size = Scaled(kDialSize);
  // Drawing a dial takes longer than all the rest of the painting, and a pass repaints the gauge
  // far more often than its needle moves.
  if (dial_percent_ != gauge_.Percent()) {
    dial_ = MakeDial(gauge_.Percent() / 100.0, size);
    dial_percent_ = gauge_.Percent();
  }
  FillRect(buffer.dc(), &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  DrawIconEx(buffer.dc(), 0, (item.rcItem.bottom - size) / 2, dial_.get(), size, size, 0, nullptr,
             DI_NORMAL);
}

}  // namespace previewer
