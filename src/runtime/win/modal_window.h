#pragma once

#include "win32/window.h"

namespace runtime {

// A window laid out by code that the user has to close before going on, as with a dialog. Tab and
// the access keys work in it, and Esc closes it.
class ModalWindow : public win32::Window {
 protected:
  // Creates the window over the active one, with a client area of the size given.
  void CreateModal(win32::WindowOptions options, int client_width, int client_height);
  // Returns what End was given.
  int RunModal(const win32::Control& first_focus);
  void End(int result) { result_ = result; }

  void OnClose() override { End(0); }
  void OnCommand(int id, int code) override;
  std::optional<LRESULT> OnMessage(const win32::Message& message) override;

 private:
  std::optional<int> result_;
  HWND focus_ = nullptr;
};

}  // namespace runtime
