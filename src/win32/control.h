#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "win32/windows_api.h"

namespace win32 {

// A handle to any window, with the operations that controls share. It owns nothing.
class Control {
 public:
  Control() = default;
  explicit Control(HWND handle) : handle_(handle) {}

  // A visible child of a system class, in the interface font. Its parent destroys it. Throws Error.
  static Control Create(HWND parent, int id, const char* class_name, const std::string& text,
                        DWORD style, DWORD extended_style = 0);

  HWND handle() const { return handle_; }

  // SendMessage, taking numbers and pointers alike.
  template <typename First = int, typename Second = int>
  LRESULT Send(UINT message, First first = 0, Second second = 0) const {
    return SendMessageA(handle_, message, Parameter(first), Parameter(second));
  }

  std::string Text() const;
  void SetText(const std::string& text) const;

  bool IsEnabled() const { return IsWindowEnabled(handle_); }
  void SetEnabled(bool enabled) const { EnableWindow(handle_, enabled); }
  bool IsVisible() const { return IsWindowVisible(handle_); }
  void SetVisible(bool visible) const { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }
  void Focus() const { SetFocus(handle_); }
  void SetFont(HFONT font) const { Send(WM_SETFONT, font, TRUE); }

  RECT ClientRect() const;
  RECT ScreenRect() const;

  // In the parent's client coordinates, or the screen's for a top-level window.
  void SetBounds(int left, int top, int width, int height) const;
  // The same, painting nothing: for a layout after which the parent is repainted as a whole.
  void MoveWithoutPainting(int left, int top, int width, int height) const;

  // Centres a top-level window over a visible `other`, else on the screen, and keeps it on screen.
  void CenterOver(HWND other) const;

  // Asks for a repaint without erasing.
  void Invalidate() const { InvalidateRect(handle_, nullptr, FALSE); }

  // Check boxes and radio buttons.
  bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

  // Combo boxes; -1 is "none".
  void SetItems(const std::vector<std::string>& items) const;
  int SelectedIndex() const { return static_cast<int>(Send(CB_GETCURSEL)); }
  void SelectIndex(int index) const { Send(CB_SETCURSEL, index); }

 protected:
  HWND handle_ = nullptr;

 private:
  template <typename T>
  static LPARAM Parameter(T value) {
    if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<LPARAM>(value);
    } else {
      return static_cast<LPARAM>(value);
    }
  }
};

}  // namespace win32
