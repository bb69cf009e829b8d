/*
 * Runs the search dialog modally and turns the button that closed it into search settings. The
 * text and the case rule are members, so they outlast each run.
 */
#include "previewer/dialogs/find_window.h"

namespace previewer {

TfrmFind::TfrmFind() : Dialog(IDD_FIND) {}

bool TfrmFind::Execute(HWND owner, engine::RenderOptions& search) {
  const int result = RunModal(owner);
  if (result != IDCLOSE) {
    search.SearchText = result == IDOK ? text_ : "";
    search.MatchCase = result == IDOK && match_case_;
  }
  return result != IDCANCEL;
}

void TfrmFind::OnInit() {
  txtFindStr().SetText(text_);
  chkMatchCase().SetChecked(match_case_);
}

void TfrmFind::OnCommand(int id, int /*code*/) {
  if (id == IDOK || id == IDCANCEL) Finish(id);
}

std::optional<LRESULT> TfrmFind::OnMessage(const win32::Message& message) {
  if (message.id != WM_CLOSE) return std::nullopt;
  Finish(IDCLOSE);
  return 0;
}

// The fields are read before the dialog ends, on Cancel too, so OnInit next offers whatever was
// typed last.
void TfrmFind::Finish(int result) {
  text_ = txtFindStr().Text();
  match_case_ = chkMatchCase().IsChecked();
  End(result);
}

}  // namespace previewer
