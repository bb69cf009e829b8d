#include "previewer/annotations/edit_text_dialog.h"

#include <array>

#include "previewer/annotations/annotation_resources.h"
#include "win32/message_box.h"

namespace previewer {
namespace {

constexpr std::array kTextControls{IDC_TEXT_LABEL, IDC_TEXT_TO_ADD,  IDC_FONT_LABEL,
                                   IDC_FONT_LIST,  IDC_BOLD,         IDC_ITALIC,
                                   IDC_UNDERLINE,  IDC_ROTATE_LABEL, IDC_ROTATE_BAR};
constexpr std::array kCommonControls{
    IDC_X_LABEL,      IDC_X,          IDC_Y_LABEL,   IDC_Y,
    IDC_LOCATION_END, IDC_SIZE_LABEL, IDC_SIZE_LIST, IDC_COLOR_BUTTON};

}  // namespace

TfrmEditText::TfrmEditText(engine::tRenderer& renderer)
    : StyledTextDialog(IDD_EDIT_TEXT), renderer_(renderer), editor_(renderer) {}

bool TfrmEditText::Execute(HWND owner) { return RunModal(owner) == IDOK || changed_; }

void TfrmEditText::OnInit() {
  SetUpControls(renderer_);
  if (editor_.spans().errors > 0) SetText(Text() + "  (There were some errors loading the text)");
  ShowList();
}

std::optional<LRESULT> TfrmEditText::OnMessage(const win32::Message& message) {
  if (message.id != WM_CLOSE) return StyledTextDialog::OnMessage(message);
  End(IDCLOSE);
  return 0;
}

void TfrmEditText::OnCommand(int id, int code) {
  switch (id) {
    case IDC_OBJECT_LIST:
      if (code == LBN_SETFOCUS) DisableEdit();
      if (code == LBN_SELCHANGE) lstObjectsChange();
      return;
    case IDC_X:
    case IDC_Y:
      if (code == EN_CHANGE) OnBlockEdited();
      return;
    case IDC_DELETE_OBJECT:
      return cmdDelClick();
    case IDC_APPLY_CHANGES:
      cmdApplyClick();
      return;
    case IDOK:
      if (!Item(IDC_APPLY_CHANGES).IsEnabled() || cmdApplyClick()) End(IDOK);
      return;
    case IDCANCEL:
      return End(IDOK);
    default:
      return StyledTextDialog::OnCommand(id, code);
  }
}

void TfrmEditText::OnBlockEdited() {
  if (edited_ && editor_.spans().Items.at(*edited_).IsText()) SetApplyEnabled(true);
}

void TfrmEditText::ShowList() {
  DisableEdit();
  const win32::Control list = Item(IDC_OBJECT_LIST);
  list.Send(LB_RESETCONTENT);
  for (const tAddTextSpanCollectionItem& item : editor_.spans().Items) {
    list.Send(LB_ADDSTRING, 0, item.Caption().c_str());
  }
}

std::optional<size_t> TfrmEditText::SelectedObject() const {
  const LRESULT index = Item(IDC_OBJECT_LIST).Send(LB_GETCURSEL);
  if (index == LB_ERR) return std::nullopt;
  return index;
}

void TfrmEditText::lstObjectsChange() {
  const std::optional<size_t> selected = SelectedObject();
  if (selected == edited_) return;
  DisableEdit();
  if (selected) EnableEdit(*selected);
}

void TfrmEditText::cmdDelClick() {
  const std::optional<size_t> selected = SelectedObject();
  if (!selected) return;
  editor_.Delete(*selected);
  DocumentChanged();
}

// False when the controls do not describe a text block yet.
bool TfrmEditText::cmdApplyClick() {
  if (!edited_) return false;
  const StyledText block = ReadBlock();
  if (block.font_name.empty() || block.size == 0) {
    win32::ShowMessage("Choose a font and a size for the text.", "Error Editing Text",
                       MB_ICONERROR);
    return false;
  }
  const engine::PagePoint old_place = editor_.spans().Items.at(*edited_).place;
  editor_.Rewrite(*edited_, block,
                  {ParseInches(Item(IDC_X).Text(), DecimalPoint()).value_or(old_place.x),
                   ParseInches(Item(IDC_Y).Text(), DecimalPoint()).value_or(old_place.y)});
  DocumentChanged();
  return true;
}

void TfrmEditText::DocumentChanged() {
  changed_ = true;
  // The control that has the focus may be about to be disabled, which would leave the keys dead.
  FocusItem(IDC_OBJECT_LIST);
  ShowList();
}

void TfrmEditText::EnableEdit(size_t index) {
  const tAddTextSpanCollectionItem& item = editor_.spans().Items.at(index);
  ShowBlock(item.block);
  Item(IDC_X).SetText(InchesText(item.place.x, DecimalPoint()));
  Item(IDC_Y).SetText(InchesText(item.place.y, DecimalPoint()));
  for (const int id : kTextControls) Item(id).SetEnabled(item.IsText());
  for (const int id : kCommonControls) Item(id).SetEnabled(true);
  edited_ = index;  // Last, so that filling the controls does not count as editing.
}

void TfrmEditText::DisableEdit() {
  edited_.reset();
  for (const int id : kTextControls) Item(id).SetEnabled(false);
  for (const int id : kCommonControls) Item(id).SetEnabled(false);
  SetApplyEnabled(false);
}

void TfrmEditText::SetApplyEnabled(bool enabled) {
  Item(IDC_APPLY_CHANGES).SetEnabled(enabled);
  Send(DM_SETDEFID, enabled ? IDC_APPLY_CHANGES : IDOK);
}

}  // namespace previewer
