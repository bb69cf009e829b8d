#include "previewer/dialogs/find_window.h"

#include "previewer/resources/resource_ids.h"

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
  Item(IDC_FIND_TEXT).SetText(text_);
  Item(IDC_MATCH_CASE).SetChecked(match_case_);
}

void TfrmFind::OnCommand(int id, int /*code*/) {
  if (id == IDOK || id == IDCANCEL) Finish(id);
}

std::optional<LRESULT> TfrmFind::OnMessage(const win32::Message& message) {
  if (message.id != WM_CLOSE) return std::nullopt;
  Finish(IDCLOSE);
  return 0;
}

void TfrmFind::Finish(int result) {
  text_ = Item(IDC_FIND_TEXT).Text();
  match_case_ = Item(IDC_MATCH_CASE).IsChecked();
  End(result);
}

}  // namespace previewer
