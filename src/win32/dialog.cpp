#include "win32/dialog.h"

#include "win32/error.h"
#include "win32/module.h"

namespace win32 {
namespace {

// Dialog procedures return these messages' results directly, and store those of all others.
bool ResultIsReturned(UINT id) {
  return id == WM_INITDIALOG || (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC);
}

}  // namespace

int Dialog::RunModal(HWND owner) {
  LoadCommonControls();
  const INT_PTR result = DialogBoxParamA(ThisModule(), MAKEINTRESOURCEA(resource_id_), owner,
                                         Procedure, reinterpret_cast<LPARAM>(this));
  Check(result != -1, "Cannot open a dialog");
  return static_cast<int>(result);
}

void Dialog::CreateModeless(HWND owner) {
  LoadCommonControls();
  modeless_keys_.emplace([this](MSG& message) {
    const bool ours = handle_ && (message.hwnd == handle_ || IsChild(handle_, message.hwnd));
    return ours && IsDialogMessageA(handle_, &message);
  });
  Check(CreateDialogParamA(ThisModule(), MAKEINTRESOURCEA(resource_id_), owner, Procedure,
                           reinterpret_cast<LPARAM>(this)),
        "Cannot open a dialog");
}

void Dialog::OnCommand(int id, int /*code*/) {
  if (id == IDOK || id == IDCANCEL) End(id);
}

void Dialog::End(int result) {
  if (modeless_keys_) {
    SetVisible(false);
  } else {
    EndDialog(handle_, result);
  }
}

void Dialog::FocusItem(int id) {
  Send(WM_NEXTDLGCTL, Item(id).handle(), TRUE);
  focus_chosen_ = true;
}

INT_PTR CALLBACK Dialog::Procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam) {
  if (id == WM_INITDIALOG) reinterpret_cast<Dialog*>(lparam)->Attach(handle);
  const auto result = Deliver(handle, {id, wparam, lparam});
  if (!result) return FALSE;
  if (ResultIsReturned(id)) return *result;
  SetWindowLongPtrA(handle, DWLP_MSGRESULT, *result);
  return TRUE;
}

std::optional<LRESULT> Dialog::Dispatch(const Message& message) {
  if (message.id != WM_INITDIALOG) return WindowBase::Dispatch(message);
  CenterOver(GetWindow(handle_, GW_OWNER));
  focus_chosen_ = false;
  OnInit();
  return focus_chosen_ ? FALSE : TRUE;
}

}  // namespace win32
