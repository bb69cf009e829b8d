#include "runtime/win/input_hook.h"

#include <array>

#include "win32/error.h"

namespace runtime {
namespace {

InputHook* active_hook = nullptr;

constexpr auto kKeyNames = std::to_array<std::pair<WPARAM, const char*>>({
    {VK_RETURN, "ENTER"},
    {VK_ESCAPE, "ESC"},
    {VK_TAB, "TAB"},
    {VK_BACK, "BACKSPACE"},
    {VK_INSERT, "INS"},
    {VK_DELETE, "DEL"},
    {VK_HOME, "HOME"},
    {VK_END, "END"},
    {VK_PRIOR, "PGUP"},
    {VK_NEXT, "PGDN"},
    {VK_UP, "UP"},
    {VK_DOWN, "DOWN"},
    {VK_LEFT, "LEFT"},
    {VK_RIGHT, "RIGHT"},
});

bool IsDown(int key) { return GetKeyState(key) < 0; }

// Empty for a key that types a character, or nothing at all.
std::string NameOf(WPARAM key) {
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return name;
  }
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  const bool is_shortcut = IsDown(VK_CONTROL) != IsDown(VK_MENU);  // Both at once are AltGr.
  if (is_shortcut && key >= 'A' && key <= 'Z') return {static_cast<char>(key)};
  return "";
}

}  // namespace

InputHook::InputHook(std::function<void(MSG&)> observer)
    : observer_(std::move(observer)),
      hook_(win32::Check(SetWindowsHookExA(WH_GETMESSAGE, Procedure, nullptr, GetCurrentThreadId()),
                         "Cannot watch the keyboard")) {
  active_hook = this;
}

InputHook::~InputHook() { active_hook = nullptr; }

LRESULT CALLBACK InputHook::Procedure(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION && (removal & PM_REMOVE) != 0 && active_hook != nullptr) {
    active_hook->observer_(*reinterpret_cast<MSG*>(message));
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

std::optional<Key> KeyOf(const MSG& message) {
  if (message.message == WM_CHAR && message.wParam >= ' ') {
    return Key(1, static_cast<char>(message.wParam));
  }
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return std::nullopt;
  const std::string name = NameOf(message.wParam);
  if (name.empty()) return std::nullopt;

  const Key key = std::string(IsDown(VK_CONTROL) ? "CTRL+" : "") + (IsDown(VK_MENU) ? "ALT+" : "") +
                  (IsDown(VK_SHIFT) ? "SHIFT+" : "") + name;
  return key == "SHIFT+TAB" ? Key(kBackTabKey) : key;
}

}  // namespace runtime
