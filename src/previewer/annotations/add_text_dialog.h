#pragma once

#include <optional>

#include "previewer/annotations/styled_text_dialog.h"

namespace previewer {

// "Add Text to Report". Each use starts from what the last one left in the controls.
class TfrmAddText final : public StyledTextDialog {
 public:
  TfrmAddText();

  // Asks for the text to put at `place` on `page`, and writes it into the document. False when the
  // user cancels.
  bool Execute(HWND owner, engine::tRenderer& renderer, int page, engine::PagePoint place);

 private:
  void OnInit() override;
  void OnCommand(int id, int code) override;

  engine::tRenderer* renderer_ = nullptr;  // While shown.
  engine::PagePoint place_;
  std::optional<StyledText> last_block_;
};

}  // namespace previewer
