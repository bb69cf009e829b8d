#pragma once

#include "runtime/screen/views.h"
#include "runtime/win/modal_window.h"
#include "win32/handles.h"

namespace runtime {

// The message box with free button captions.
class frmMessageBox : public ModalWindow {
 public:
  explicit frmMessageBox(const ButtonBox& layout);

  // The number of the button clicked, from 1, or 0.
  int Ask() { return RunModal(Item(kFirstButton)); }

 private:
  static constexpr int kFirstButton = 101;

  void OnCommand(int id, int code) override;

  win32::UniqueFont message_font_;
  win32::UniqueFont button_font_;
};

}  // namespace runtime
