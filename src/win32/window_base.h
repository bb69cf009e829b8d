#pragma once

#include <optional>

#include "win32/control.h"

#include <commctrl.h>

namespace win32 {

struct Message {
  UINT id;
  WPARAM wparam;
  LPARAM lparam;

  // The position in a mouse message.
  POINT point() const {
    return {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  }
};

// What Window and Dialog share: a handle bound to an object, which gets its messages as typed
// events. The object owns the window and must outlive any event of its own that is running.
// An exception that leaves an event is shown in a message box, and the program goes on.
class WindowBase : public Control {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;
  virtual ~WindowBase();

  // The destructor does the same, but sends no events.
  void Destroy();

  Control Item(int id) const { return Control(GetDlgItem(handle_, id)); }

 protected:
  WindowBase() = default;

  // Sees every message first. A result ends its handling.
  virtual std::optional<LRESULT> OnMessage(const Message&) { return std::nullopt; }

  // `code` is the control's notification, 0 for a menu and 1 for an accelerator.
  virtual void OnCommand(int /*id*/, int /*code*/) {}
  virtual LRESULT OnNotify(NMHDR&) { return 0; }
  virtual void OnTimer(int /*id*/) {}
  virtual void OnSize(int /*width*/, int /*height*/) {}

  void StartTimer(int id, int milliseconds) const { SetTimer(handle_, id, milliseconds, nullptr); }
  void StopTimer(int id) const { KillTimer(handle_, id); }

  // For the window procedures of the two subclasses. No result means default handling.
  void Attach(HWND handle);
  static std::optional<LRESULT> Deliver(HWND handle, const Message& message) noexcept;
  virtual std::optional<LRESULT> Dispatch(const Message& message);
};

}  // namespace win32
