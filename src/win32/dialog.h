#pragma once

#include <optional>

#include "win32/message_loop.h"
#include "win32/window_base.h"

namespace win32 {

// The base of a window made from a DIALOGEX resource, whose layout scales with the screen's
// resolution by itself. It appears centred over its owner. Enter arrives as the default button's
// command; Esc and the close box arrive as IDCANCEL.
class Dialog : public WindowBase {
 public:
  // Returns what End() was given. Throws Error.
  int RunModal(HWND owner);

  // Creates the window, hidden unless its template says otherwise. Throws Error.
  void CreateModeless(HWND owner);

 protected:
  explicit Dialog(int resource_id) : resource_id_(resource_id) {}

  // The controls exist. The focus goes to the first one unless this calls FocusItem().
  virtual void OnInit() {}

  // By default, IDOK and IDCANCEL end the dialog.
  void OnCommand(int id, int code) override;

  // Ends a modal dialog and hides a modeless one.
  void End(int result);

  void FocusItem(int id);

 private:
  static INT_PTR CALLBACK Procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> Dispatch(const Message& message) final;

  int resource_id_;
  bool focus_chosen_ = false;
  std::optional<MessageFilter> modeless_keys_;
};

}  // namespace win32
