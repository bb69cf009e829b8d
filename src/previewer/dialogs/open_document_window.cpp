/*
 * Lets the user type a path or browse for one. ChosenPath carries the result and fills the edit
 * box the next time, so one object remembers the last document between runs.
 */
#include "previewer/dialogs/open_document_window.h"

#include "previewer/dialogs/file_dialogs.h"

namespace previewer {

TfrmOpenDocument::TfrmOpenDocument() : Dialog(IDD_OPEN_DOCUMENT) {}

std::optional<std::string> TfrmOpenDocument::Execute(HWND owner, const std::string& folder) {
  folder_ = folder;
  if (RunModal(owner) == IDCANCEL || ChosenPath.empty()) return std::nullopt;
  return ChosenPath;
}

void TfrmOpenDocument::OnInit() { edtPath().SetText(ChosenPath); }

void TfrmOpenDocument::OnCommand(int id, int code) {
  if (id == IDC_BROWSE) cmdBrowseClick();
  // Typed text is stored only on OK, while a path picked by browsing is stored at once and so
  // outlasts Cancel.
  if (id == IDOK) ChosenPath = edtPath().Text();
  Dialog::OnCommand(id, code);
}

std::optional<LRESULT> TfrmOpenDocument::OnMessage(const win32::Message& message) {
  if (message.id != WM_CLOSE) return std::nullopt;
  End(IDCLOSE);
  return 0;
}

void TfrmOpenDocument::cmdBrowseClick() {
  const auto path = AskForFileToOpen(handle_, {.filter = "Text files|*.TXT", .folder = folder_});
  if (!path) return;
  ChosenPath = *path;
  edtPath().SetText(ChosenPath);
  FocusItem(IDC_PATH);
}

}  // namespace previewer
