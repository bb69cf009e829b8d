#include "util/win/window_lookup.h"

namespace util {
namespace {

WindowNumber NumberOf(HWND window) { return HandleToLong(window); }

HWND ChildTitled(HWND parent, const char* title, HWND after = nullptr) {
  return FindWindowExA(parent, after, nullptr, title);
}

}  // namespace

WindowNumber FindWindow(const std::string& title) {
  return NumberOf(FindWindowA(nullptr, title.c_str()));
}

WindowNumber FindAppWindow(runtime::Screen& screen, const std::string& title) {
  HWND main_window = FindWindowA(nullptr, screen.MainWindowCaption().c_str());
  if (main_window == nullptr) return -1;
  if (title.empty()) return NumberOf(main_window);

  HWND found = ChildTitled(main_window, title.c_str());
  for (HWND area = ChildTitled(main_window, ""); found == nullptr && area != nullptr;
       area = ChildTitled(main_window, "", area)) {
    found = ChildTitled(area, title.c_str());
  }
  return NumberOf(found);
}

int BringWindowToTop(WindowNumber window) {
  return window > 0 ? ::BringWindowToTop(static_cast<HWND>(LongToHandle(window))) : 0;
}

}  // namespace util
