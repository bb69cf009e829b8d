#pragma once

#include <cstddef>
#include <optional>

#include "previewer/annotations/styled_text_dialog.h"
#include "previewer/model/annotation_edits.h"

namespace previewer {

// "Edit User Added Objects": lists the document's annotations, deletes any of them and rewrites
// those that are text. Every change is in the file at once, and Cancel does not undo it.
class TfrmEditText final : public StyledTextDialog {
 public:
  explicit TfrmEditText(engine::tRenderer& renderer);

  // True when the document is to be loaded again.
  bool Execute(HWND owner);

 private:
  void OnInit() override;
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnCommand(int id, int code) override;
  void OnBlockEdited() override;

  void ShowList();
  std::optional<size_t> SelectedObject() const;
  void lstObjectsChange();
  void cmdDelClick();
  bool cmdApplyClick();
  void DocumentChanged();

  void EnableEdit(size_t index);
  void DisableEdit();
  void SetApplyEnabled(bool enabled);

  engine::tRenderer& renderer_;
  AnnotationEditor editor_;
  std::optional<size_t> edited_;  // The object that the controls show and may change.
  bool changed_ = false;
};

}  // namespace previewer
