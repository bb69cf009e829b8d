#include "previewer/annotations/add_text_dialog.h"

#include "base/scope_guard.h"
#include "previewer/annotations/annotation_resources.h"
#include "previewer/model/annotation_edits.h"

namespace previewer {

TfrmAddText::TfrmAddText() : StyledTextDialog(IDD_ADD_TEXT) {}

bool TfrmAddText::Execute(HWND owner, engine::tRenderer& renderer, int page,
                          engine::PagePoint place) {
  const base::ScopedValue shown(renderer_, &renderer);
  place_ = place;
  if (RunModal(owner) != IDOK || !last_block_) return false;
  AddTextToPage(renderer, page, *last_block_, place);
  return true;
}

void TfrmAddText::OnInit() {
  SetUpControls(*renderer_);
  if (last_block_) ShowBlock(*last_block_);
  Item(IDC_LOCATION)
      .SetText("( Location: " + InchesText(place_.x, DecimalPoint()) + ", " +
               InchesText(place_.y, DecimalPoint()) + " )");
}

void TfrmAddText::OnCommand(int id, int code) {
  if (id == IDOK || id == IDCANCEL) last_block_ = ReadBlock();
  StyledTextDialog::OnCommand(id, code);
}

}  // namespace previewer
