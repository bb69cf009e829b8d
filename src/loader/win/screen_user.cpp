#include "loader/win/screen_user.h"

#include <cstring>

#include "base/rounding.h"
#include "runtime/object.h"
#include "runtime/runtime.h"
#include "util/serialization.h"
#include "win32/handles.h"

namespace loader {
namespace {

// A failure is not worth a second message on top of the one that is about to be shown.
void CopyToClipboard(HWND owner, const std::string& text) {
  win32::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
  if (!memory) return;
  std::memcpy(GlobalLock(memory.get()), text.c_str(), text.size() + 1);
  GlobalUnlock(memory.get());
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  if (SetClipboardData(CF_TEXT, memory.get()) != nullptr) memory.release();
  CloseClipboard();
}

}  // namespace

void ScreenUser::Tell(const std::string& text, const std::string& title) {
  ShowBox(text, title, MB_OK);
}

Answer ScreenUser::Ask(const std::string& text, const std::string& title, Choices choices) {
  const int buttons = choices == Choices::kYesNo ? MB_YESNO : MB_YESNOCANCEL;
  const int answer = ShowBox(text, title, buttons | MB_ICONQUESTION);
  if (answer == IDYES) return Answer::kYes;
  return answer == IDNO ? Answer::kNo : Answer::kCancel;
}

void ScreenUser::FlashWait(const std::string& text, double seconds) {
  screen_.Wait(text, std::chrono::milliseconds(base::Round(seconds * 1000)));
}

bool ScreenUser::EscapePressed() {
  bool pressed = false;
  while (const std::optional<runtime::Key> key = screen_.PollKey()) {
    pressed = pressed || *key == runtime::kEscapeKey;
  }
  return pressed;
}

void ScreenUser::CopyErrorDetails(const std::exception& error) {
  runtime::Object details;
  details.AddProperty("Number", runtime::ErrorNumber(error));
  details.AddProperty("Message", error.what());
  CopyToClipboard(screen_.main_window(), util::SerializeObject(details));
}

int ScreenUser::ShowBox(const std::string& text, const std::string& title, int type) {
  return screen_.ShowMessageBox(text, type, title.empty() ? screen_.MainWindowCaption() : title);
}

}  // namespace loader
