#include "win32/message_box.h"

#include "base/path.h"
#include "win32/module.h"

namespace win32 {

int ShowMessage(const std::string& text, const std::string& caption, UINT style) {
  // A drag that is under way would keep the mouse from reaching the box.
  ReleaseCapture();
  return MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(),
                     style | MB_TASKMODAL | MB_SETFOREGROUND);
}

void ShowUnhandledError(const std::exception& error) {
  ShowMessage(error.what(), base::StemOf(ModulePath()), MB_ICONERROR);
}

}  // namespace win32
