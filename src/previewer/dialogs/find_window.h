#pragma once

#include <string>

#include "engine/layout/render_options.h"
#include "previewer/resources/resource_ids.h"
#include "win32/dialog.h"

namespace previewer {

// Asks for a search text, and offers the last one again.
class TfrmFind final : public win32::Dialog {
 public:
  TfrmFind();

  // Find puts the text and the case rule into `search`; Cancel empties them and gives false. The
  // close box leaves them as they are, so that the last search is repeated.
  bool Execute(HWND owner, engine::RenderOptions& search);

 private:
  Control txtFindStr() const { return Item(IDC_FIND_TEXT); }
  Control chkMatchCase() const { return Item(IDC_MATCH_CASE); }

  void OnInit() override;
  void OnCommand(int id, int code) override;
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void Finish(int result);

  std::string text_;
  bool match_case_ = false;
};

}  // namespace previewer
