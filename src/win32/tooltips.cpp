/*
 * Creates one tooltip window, owned by the given window, and registers controls with it as tools.
 */
#include "win32/tooltips.h"

#include <commctrl.h>

#include "win32/module.h"

namespace win32 {

// The tooltip class must be registered by now; Window::Create sees to that through
// LoadCommonControls.
Tooltips::Tooltips(HWND window)
    : tips_(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, window, nullptr,
                            ThisModule(), nullptr)) {}

void Tooltips::Add(Control control, std::string hint) const {
  // The V2 size is also accepted by the older common controls library, which rejects the full
  // structure. TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself.
  TTTOOLINFOA tool{.cbSize = TTTOOLINFOA_V2_SIZE,
                   .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                   .hwnd = GetParent(control.handle()),
                   .uId = reinterpret_cast<UINT_PTR>(control.handle()),
                   .lpszText = hint.data()};
  tips_.Send(TTM_ADDTOOLA, 0, &tool);
}

}  // namespace win32
