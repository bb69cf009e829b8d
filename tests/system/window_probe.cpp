// Lets the system tests see the desktop from inside Windows: for each line on its input it prints
// one line of JSON with the visible windows and their controls. See support/desktop.py.
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "win32/control.h"
#include "win32/handles.h"
#include "win32/text.h"

#include <commctrl.h>

namespace {

// Gives 0 for a program that is too busy to answer.
LRESULT Ask(HWND window, UINT message, WPARAM wparam = 0, const void* pointer = nullptr) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wparam, reinterpret_cast<LPARAM>(pointer), SMTO_ABORTIFHUNG,
                      5000, &result);
  return static_cast<LRESULT>(result);
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

// The common controls' messages take only pointers into the control's own process.
template <typename Answer>
Answer AskRemotely(HWND window, UINT message, WPARAM wparam) {
  const win32::UniqueHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, ProcessOf(window)));
  Answer answer{};
  void* const remote =
      VirtualAllocEx(process.get(), nullptr, sizeof answer, MEM_COMMIT, PAGE_READWRITE);
  if (!remote) return answer;
  Ask(window, message, wparam, remote);
  ReadProcessMemory(process.get(), remote, &answer, sizeof answer, nullptr);
  VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
  return answer;
}

RECT AskForScreenRect(HWND window, UINT message, WPARAM index) {
  auto rect = AskRemotely<RECT>(window, message, index);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const bool plain = c >= ' ' && c != '"' && c != '\\';
    quoted += plain ? std::string(1, c) : "\\u00" + base::ToHex({&c, 1});
  }
  return quoted + '"';
}

std::string Flag(const char* name, bool value) {
  return "," + Quoted(name) + (value ? ":true" : ":false");
}

std::string Number(const char* name, long long value) {
  return "," + Quoted(name) + ":" + std::to_string(value);
}

std::string List(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
  return "[" + list + "]";
}

std::string Fields(std::string_view kind, int id, std::string_view text, const RECT& rect,
                   bool enabled, bool checked) {
  using std::to_string;
  return "\"kind\":" + Quoted(kind) + Number("id", id) + ",\"text\":" + Quoted(text) +
         ",\"rect\":" +
         List({to_string(rect.left), to_string(rect.top), to_string(rect.right),
               to_string(rect.bottom)}) +
         Flag("enabled", enabled) + Flag("checked", checked);
}

std::string ClassOf(HWND window) {
  std::array<char, 256> name{};
  GetClassNameA(window, name.data(), name.size());
  return name.data();
}

std::string WindowFields(HWND window) {
  std::vector<char> text(1 << 16);
  Ask(window, WM_GETTEXT, text.size(), text.data());
  GUITHREADINFO thread = {.cbSize = sizeof thread};
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  const std::string kind = ClassOf(window);
  return Fields(kind, GetDlgCtrlID(window), text.data(), win32::Control(window).ScreenRect(),
                IsWindowEnabled(window), kind == "Button" && Ask(window, BM_GETCHECK)) +
         Number("handle", reinterpret_cast<INT_PTR>(window)) +
         Number("process", ProcessOf(window)) + Number("style", GetWindowLongA(window, GWL_STYLE)) +
         Flag("focused", thread.hwndFocus == window) +
         Flag("active", GetForegroundWindow() == window);
}

void AddButtons(HWND toolbar, std::vector<std::string>& items) {
  for (LRESULT i = 0, count = Ask(toolbar, TB_BUTTONCOUNT); i < count; ++i) {
    const auto button = AskRemotely<TBBUTTON>(toolbar, TB_GETBUTTON, i);
    if ((button.fsStyle & BTNS_SEP) || (button.fsState & TBSTATE_HIDDEN)) continue;
    items.push_back("{" +
                    Fields("button", button.idCommand, "",
                           AskForScreenRect(toolbar, TB_GETITEMRECT, i),
                           button.fsState & TBSTATE_ENABLED, button.fsState & TBSTATE_CHECKED) +
                    "}");
  }
}

void AddParts(HWND status_bar, std::vector<std::string>& items) {
  for (LRESULT i = 0, count = Ask(status_bar, SB_GETPARTS); i < count; ++i) {
    const auto text = AskRemotely<std::array<char, 4096>>(status_bar, SB_GETTEXTA, i);
    const RECT rect = AskForScreenRect(status_bar, SB_GETRECT, i);
    items.push_back("{" + Fields("part", -1, text.data(), rect, true, false) + "}");
  }
}

void AddLines(HWND list_box, std::vector<std::string>& items) {
  for (LRESULT i = 0, count = Ask(list_box, LB_GETCOUNT); i < count; ++i) {
    std::vector<wchar_t> wide(1 << 16);
    SendMessageTimeoutW(list_box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide.data()),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    RECT rect = {};
    Ask(list_box, LB_GETITEMRECT, i, &rect);
    MapWindowPoints(list_box, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    items.push_back("{" + Fields("line", -1, win32::Narrow(wide.data()), rect, true, false) + "}");
  }
}

BOOL CALLBACK AddControl(HWND control, LPARAM list) {
  if (!IsWindowVisible(control)) return TRUE;
  auto& items = *reinterpret_cast<std::vector<std::string>*>(list);
  items.push_back("{" + WindowFields(control) + "}");
  if (ClassOf(control) == TOOLBARCLASSNAMEA) AddButtons(control, items);
  if (ClassOf(control) == STATUSCLASSNAMEA) AddParts(control, items);
  if (ClassOf(control) == WC_LISTBOXA) AddLines(control, items);
  return TRUE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
  if (!IsWindowVisible(window)) return TRUE;
  // The window's own state comes first: by the time it is active, its controls are all there.
  const std::string fields = WindowFields(window);
  std::vector<std::string> controls;
  EnumChildWindows(window, AddControl, reinterpret_cast<LPARAM>(&controls));
  reinterpret_cast<std::vector<std::string>*>(list)->push_back(
      "{" + fields + ",\"children\":" + List(controls) + "}");
  return TRUE;
}

}  // namespace

int main() {
  SetProcessDPIAware();
  for (std::string request; std::getline(std::cin, request);) {
    std::vector<std::string> windows;
    EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&windows));
    std::cout << List(windows) << '\n' << std::flush;  // The test waits for each line.
  }
}
