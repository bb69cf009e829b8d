#pragma once

#include <optional>
#include <string>

#include "previewer/resources/resource_ids.h"
#include "win32/dialog.h"

namespace previewer {

// Asks for the path or the web address of a document.
class TfrmOpenDocument final : public win32::Dialog {
 public:
  TfrmOpenDocument();

  // Browsing starts in `folder`. Nothing after Cancel, or when the path is empty; the close box
  // gives the path that was chosen last.
  std::optional<std::string> Execute(HWND owner, const std::string& folder);

  // What the window offers when it opens.
  std::string ChosenPath;

 private:
  Control edtPath() const { return Item(IDC_PATH); }

  void OnInit() override;
  void OnCommand(int id, int code) override;
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void cmdBrowseClick();

  std::string folder_;
};

}  // namespace previewer
