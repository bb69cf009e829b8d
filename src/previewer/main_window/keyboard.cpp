#include "previewer/main_window/keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace previewer {
namespace {

constexpr int kFirstTickMs = 200;
constexpr int kRepeatMs = 100;

enum Modifier { kAlone, kCtrl };
enum Kind {
  kShortcut,  // works in every control
  kOnce,
  kRepeats,
};

struct Key {
  Modifier modifier;
  WPARAM code;
  Command command;
  Kind kind;
};

constexpr auto kKeys = std::to_array<Key>({
    {kCtrl, 'O', Command::mnuOpenFile, kShortcut},
    {kCtrl, 'S', Command::mnuSaveAs, kShortcut},
    {kCtrl, 'G', Command::mnuSaveAsGraphic, kShortcut},
    {kCtrl, 'P', Command::mnuPrint, kShortcut},
    {kCtrl, 'M', Command::mnuModifyReport, kShortcut},
    {kCtrl, 'F', Command::mnuFind, kShortcut},
    {kCtrl, 'A', Command::mnuAgain, kShortcut},
    {kAlone, VK_F5, Command::mnuRefresh, kShortcut},

    {kAlone, VK_ESCAPE, Command::kEscape, kOnce},
    {kAlone, 'F', Command::mnuFind, kOnce},
    {kCtrl, VK_HOME, Command::mnuFirstPage, kOnce},
    {kCtrl, VK_END, Command::mnuLastPage, kOnce},

    {kAlone, 'A', Command::mnuAgain, kRepeats},
    {kAlone, 'L', Command::mnuAgain, kRepeats},
    {kAlone, 'N', Command::mnuAgain, kRepeats},
    {kCtrl, 'L', Command::mnuAgain, kRepeats},
    {kCtrl, 'N', Command::mnuAgain, kRepeats},
    {kAlone, VK_PRIOR, Command::mnuPrevPage, kRepeats},
    {kAlone, VK_NEXT, Command::mnuNextPage, kRepeats},
    {kAlone, VK_ADD, Command::mnuZoomIn, kRepeats},
    {kAlone, VK_SUBTRACT, Command::mnuZoomOut, kRepeats},
    {kAlone, VK_LEFT, Command::kScrollLeft, kRepeats},
    {kAlone, VK_RIGHT, Command::kScrollRight, kRepeats},
    {kAlone, VK_UP, Command::kScrollUp, kRepeats},
    {kAlone, VK_DOWN, Command::kScrollDown, kRepeats},
});

bool IsDown(int key) { return GetKeyState(key) < 0; }

const Key* FindKey(WPARAM code) {
  if (IsDown(VK_SHIFT) || IsDown(VK_MENU)) return nullptr;
  const Modifier modifier = IsDown(VK_CONTROL) ? kCtrl : kAlone;
  const auto* const key = std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& candidate) {
    return candidate.modifier == modifier && candidate.code == code;
  });
  return key == kKeys.end() ? nullptr : key;
}

}  // namespace

bool Keyboard::HandleKeyDown(const MSG& message, bool typing) {
  HandleKeyUp();
  const Key* const key = FindKey(message.wParam);
  if (!key || (typing && key->kind != kShortcut)) return false;

  const bool was_down = HIWORD(message.lParam) & KF_REPEAT;
  if (key->kind == kRepeats) {
    RepeatKey = key->command;
    SetTimer(window_, kRepeatTimer, kFirstTickMs, nullptr);
  }
  if (key->kind == kRepeats || !was_down) handler_(key->command);

  // These two also move the caret in a box.
  return key->code != VK_LEFT && key->code != VK_RIGHT;
}

void Keyboard::HandleKeyUp() {
  RepeatKey.reset();
  Repeating = false;
  KillTimer(window_, kRepeatTimer);
}

void Keyboard::tmrKeyRepeatTimer() {
  if (!RepeatKey) return;
  if (std::exchange(Repeating, true)) {
    handler_(*RepeatKey);
  } else {
    SetTimer(window_, kRepeatTimer, kRepeatMs, nullptr);
  }
}

}  // namespace previewer
