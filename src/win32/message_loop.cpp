/*
 * Pumps the thread's message queue. The loops fetch messages in different ways, but pass each one
 * to Dispatch, which offers it to the registered filters before the usual translation and
 * dispatch. The two loops that can stop early share DispatchNext, which handles one message and
 * reports whether the queue was empty or a quit was asked for. Filters enter and leave one list
 * without a lock, so all of this belongs to a single thread.
 */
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
    // The size is asked again because a filter that has just run may have shortened the list.
    if (i < Filters().size() && (*Filters()[i])(message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

enum class Outcome { kDispatched, kQueueEmpty, kQuit };

Outcome DispatchNext(UINT last_message) {
  MSG message = {};
  if (!PeekMessageA(&message, nullptr, 0, last_message, PM_REMOVE)) return Outcome::kQueueEmpty;
  if (message.message == WM_QUIT) {
    // The peek took the quit message off the queue, so it is posted again, with its exit code, for
    // the outer loop.
    PostQuitMessage(static_cast<int>(message.wParam));
    return Outcome::kQuit;
  }
  Dispatch(message);
  return Outcome::kDispatched;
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
  Outcome outcome = Outcome::kDispatched;
  while (outcome == Outcome::kDispatched) outcome = DispatchNext(last_message);
  return outcome != Outcome::kQuit;
}

bool DispatchMessagesUntil(const std::function<bool()>& done, DWORD milliseconds) {
  const ULONGLONG start = GetTickCount64();
  while (!done()) {
    const Outcome outcome = DispatchNext(UINT_MAX);
    if (outcome == Outcome::kDispatched) continue;
    if (done()) break;  // Looking at the queue also delivers the messages that were sent.
    const ULONGLONG elapsed = GetTickCount64() - start;
    if (outcome == Outcome::kQuit || (milliseconds != INFINITE && elapsed >= milliseconds)) {
      return false;
    }
    // With a limit of 500 and 120 elapsed, 380 are left; the check above keeps this above zero.
    const DWORD left = milliseconds == INFINITE ? INFINITE : milliseconds - elapsed;
    // MWMO_INPUTAVAILABLE also wakes for input that an earlier peek has seen but left in the
    // queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  return true;
}

void LoadCommonControls() {
  static const INITCOMMONCONTROLSEX kClasses = {sizeof kClasses,
                                                ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  [[maybe_unused]] static const bool loaded = InitCommonControlsEx(&kClasses);
}

}  // namespace win32
