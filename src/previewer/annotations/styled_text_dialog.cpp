#include "previewer/annotations/styled_text_dialog.h"

#include <algorithm>
#include <array>

#include "engine/drawing/printer.h"
#include "engine/renderer.h"
#include "engine/text/numbers.h"
#include "previewer/annotations/annotation_resources.h"
#include "previewer/annotations/color_dialog.h"
#include "win32/gdi.h"

namespace previewer {
namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 72;
constexpr int kUsualSize = 19;
constexpr int kLargestRotation = 359;
constexpr int kRotationPage = 15;

// Behind a thousand characters of text, the span's closing tag would be drawn as text too.
constexpr int kLongestText = 900;

void SelectEntry(win32::Control list, const std::string& entry) {
  list.Send(LB_SETCURSEL, list.Send(LB_FINDSTRINGEXACT, -1, entry.c_str()));
}

std::string SelectedEntry(win32::Control list) {
  const LRESULT index = list.Send(LB_GETCURSEL);
  if (index == LB_ERR) return "";
  std::string entry(list.Send(LB_GETTEXTLEN, index) + 1, '\0');
  entry.resize(list.Send(LB_GETTEXT, index, entry.data()));
  return entry;
}

void DrawColorSample(const DRAWITEMSTRUCT& item, COLORREF color) {
  const win32::UniqueBrush fill(CreateSolidBrush(color));
  FillRect(item.hDC, &item.rcItem, fill.get());
  FrameRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNSHADOW));
}

// A button has no setting for the colour of its caption.
void DrawCaption(const NMCUSTOMDRAW& button, COLORREF color) {
  RECT area = button.rc;
  SetBkMode(button.hdc, TRANSPARENT);
  SetTextColor(button.hdc, color);
  DrawTextA(button.hdc, win32::Control(button.hdr.hwndFrom).Text().c_str(), -1, &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  InflateRect(&area, -win32::Scaled(3), -win32::Scaled(3));
  if (button.uItemState & CDIS_FOCUS) DrawFocusRect(button.hdc, &area);
}

bool IsEdit(int id, int code) {
  switch (id) {
    case IDC_TEXT_TO_ADD:
      return code == EN_CHANGE;
    case IDC_FONT_LIST:
    case IDC_SIZE_LIST:
      return code == LBN_SETFOCUS || code == LBN_SELCHANGE;
    case IDC_BOLD:
    case IDC_ITALIC:
    case IDC_UNDERLINE:
      return code == BN_SETFOCUS || code == BN_CLICKED;
    default:
      return false;
  }
}

}  // namespace

void StyledTextDialog::SetUpControls(engine::tRenderer& renderer) {
  Item(IDC_TEXT_TO_ADD).Send(EM_LIMITTEXT, kLongestText);
  for (const std::string& face : renderer.printer().ScreenFaceNames()) {
    Item(IDC_FONT_LIST).Send(LB_ADDSTRING, 0, face.c_str());
  }
  Item(IDC_FONT_LIST).Send(LB_SETCURSEL, 0);
  for (int size = kSmallestSize; size <= kLargestSize; ++size) {
    Item(IDC_SIZE_LIST).Send(LB_ADDSTRING, 0, std::to_string(size).c_str());
  }
  SelectEntry(Item(IDC_SIZE_LIST), std::to_string(kUsualSize));
  SetScrollRange(Item(IDC_ROTATE_BAR).handle(), SB_CTL, 0, kLargestRotation, FALSE);
  ShowColor(engine::kBlack);
}

void StyledTextDialog::ShowBlock(const StyledText& block) {
  Item(IDC_TEXT_TO_ADD).SetText(block.text);
  SelectEntry(Item(IDC_FONT_LIST), block.font_name);
  SelectEntry(Item(IDC_SIZE_LIST), std::to_string(block.size));
  Item(IDC_BOLD).SetChecked(block.bold);
  Item(IDC_ITALIC).SetChecked(block.italic);
  Item(IDC_UNDERLINE).SetChecked(block.underline);
  ShowColor(block.color);
  ShowRotation(block.rotation);
}

StyledText StyledTextDialog::ReadBlock() const {
  return {.text = Item(IDC_TEXT_TO_ADD).Text(),
          .font_name = SelectedEntry(Item(IDC_FONT_LIST)),
          .size = engine::ParseIntDef(SelectedEntry(Item(IDC_SIZE_LIST)), 0),
          .bold = Item(IDC_BOLD).IsChecked(),
          .italic = Item(IDC_ITALIC).IsChecked(),
          .underline = Item(IDC_UNDERLINE).IsChecked(),
          .color = color_,
          .rotation = Rotation()};
}

char StyledTextDialog::DecimalPoint() {
  std::array<char, 8> text{'.'};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text.data(), text.size());
  return text[0];
}

std::optional<LRESULT> StyledTextDialog::OnMessage(const win32::Message& message) {
  if (message.id == WM_HSCROLL) {
    sbRotateChange(LOWORD(message.wparam), HIWORD(message.wparam));
    return 0;
  }
  if (message.id == WM_DRAWITEM && message.wparam == IDC_COLOR_SAMPLE) {
    DrawColorSample(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam), color_);
    return TRUE;
  }
  return std::nullopt;
}

void StyledTextDialog::OnCommand(int id, int code) {
  if (id == IDC_COLOR_BUTTON) {
    cmdColorClick();
  } else if (IsEdit(id, code)) {
    OnBlockEdited();
  } else {
    Dialog::OnCommand(id, code);
  }
}

LRESULT StyledTextDialog::OnNotify(NMHDR& notification) {
  if (notification.idFrom != IDC_COLOR_BUTTON || notification.code != NM_CUSTOMDRAW) return 0;
  const auto& button = reinterpret_cast<const NMCUSTOMDRAW&>(notification);
  if (button.dwDrawStage != CDDS_PREPAINT || color_ == engine::kBlack ||
      !Item(IDC_COLOR_BUTTON).IsEnabled()) {
    return CDRF_DODEFAULT;
  }
  DrawCaption(button, color_);
  return CDRF_SKIPDEFAULT;
}

void StyledTextDialog::cmdColorClick() {
  const std::optional<COLORREF> chosen = AskForColor(handle(), color_);
  if (!chosen) return;
  ShowColor(*chosen);
  OnBlockEdited();
}

void StyledTextDialog::sbRotateChange(int request, int thumb_position) {
  const int before = Rotation();
  // In the order of the requests' codes, SB_LINELEFT to SB_RIGHT.
  const std::array targets{
      before - 1,     before + 1, before - kRotationPage, before + kRotationPage, thumb_position,
      thumb_position, 0,          kLargestRotation};
  if (request > SB_RIGHT) return;
  ShowRotation(targets.at(request));
  if (Rotation() != before) OnBlockEdited();
}

void StyledTextDialog::ShowColor(COLORREF color) {
  color_ = color;
  Item(IDC_COLOR_BUTTON).Invalidate();
  Item(IDC_COLOR_SAMPLE).Invalidate();
}

void StyledTextDialog::ShowRotation(int degrees) {
  degrees = std::clamp(degrees, 0, kLargestRotation);
  if (degrees == Rotation()) return;
  SetScrollPos(Item(IDC_ROTATE_BAR).handle(), SB_CTL, degrees, TRUE);
  Item(IDC_ROTATE_LABEL).SetText("&Rotate Angle: " + std::to_string(degrees) + "deg");
}

int StyledTextDialog::Rotation() const {
  return GetScrollPos(Item(IDC_ROTATE_BAR).handle(), SB_CTL);
}

}  // namespace previewer
