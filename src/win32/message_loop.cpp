#include "win32/message_loop.h"

#include <commctrl.h>

#include <utility>
#include <vector>

namespace win32 {
namespace {

std::vector<const MessageFilter*>& Filters() {
  // Never destroyed: a static window may take its filter away after this file's statics have gone.
  static auto* const filters = new std::vector<const MessageFilter*>;
  return *filters;
}

void Dispatch(MSG& message) {
  // By index, since a filter can run a dialog that adds and removes filters.
  for (size_t i = Filters().size(); i-- > 0;) {
    if (i < Filters().size() && (*Filters()[i])(message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

MessageFilter::MessageFilter(std::function<bool(MSG&)> filter) : filter_(std::move(filter)) {
  Filters().push_back(this);
}

MessageFilter::~MessageFilter() { std::erase(Filters(), this); }

int RunMessageLoop() {
  MSG message = {};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return static_cast<int>(message.wParam);
}

bool DispatchPendingMessages(UINT last_message) {
  MSG message = {};
  while (PeekMessageA(&message, nullptr, 0, last_message, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    Dispatch(message);
  }
  return true;
}

bool DispatchMessagesUntil(const std::function<bool()>& done, DWORD milliseconds) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    const bool quitting = !DispatchPendingMessages();
    if (done()) return true;
    const ULONGLONG elapsed = GetTickCount64() - start;
    if (quitting || (milliseconds != INFINITE && elapsed >= milliseconds)) return false;
    const DWORD left = milliseconds == INFINITE ? INFINITE : milliseconds - elapsed;
    MsgWaitForMultipleObjectsEx(0, nullptr, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void LoadCommonControls() {
  static const INITCOMMONCONTROLSEX kClasses = {sizeof kClasses,
                                                ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  [[maybe_unused]] static const bool loaded = InitCommonControlsEx(&kClasses);
}

}  // namespace win32
