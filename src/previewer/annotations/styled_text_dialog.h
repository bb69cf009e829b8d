#pragma once

#include <string>

#include "previewer/model/annotation_markup.h"
#include "win32/dialog.h"

namespace engine {
class tRenderer;
}

namespace previewer {

// The controls that both text dialogs have: text, font, size, styles, colour and rotation.
class StyledTextDialog : public win32::Dialog {
 protected:
  using Dialog::Dialog;

  // Fills the lists, and selects the first font and the usual size.
  void SetUpControls(engine::tRenderer& renderer);

  // A font or size that is not in its list leaves that list without a selection, which reads back
  // as an empty name or a size of 0.
  void ShowBlock(const StyledText& block);
  StyledText ReadBlock() const;

  // The user has changed one of the controls, or is about to.
  virtual void OnBlockEdited() {}

  // The decimal point of the user's number format.
  static char DecimalPoint();

  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int id, int code) override;
  LRESULT OnNotify(NMHDR& notification) override;

 private:
  void cmdColorClick();
  void sbRotateChange(int request, int thumb_position);
  void ShowColor(COLORREF color);
  void ShowRotation(int degrees);
  int Rotation() const;

  COLORREF color_ = 0;
};

}  // namespace previewer
