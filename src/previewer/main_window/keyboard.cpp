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
    {kCtrl, 'O', Command::kOpenFile, kShortcut},
    {kCtrl, 'S', Command::kSaveAs, kShortcut},
    {kCtrl, 'G', Command::kSaveAsGraphic, kShortcut},
    {kCtrl, 'P', Command::kPrint, kShortcut},
    {kCtrl, 'M', Command::kModifyReport, kShortcut},
    {kCtrl, 'F', Command::kFind, kShortcut},
    {kCtrl, 'A', Command::kFindAgain, kShortcut},
    {kAlone, VK_F5, Command::kRefresh, kShortcut},

    {kAlone, VK_ESCAPE, Command::kEscape, kOnce},
    {kAlone, 'F', Command::kFind, kOnce},
    {kCtrl, VK_HOME, Command::kFirstPage, kOnce},
    {kCtrl, VK_END, Command::kLastPage, kOnce},

    {kAlone, 'A', Command::kFindAgain, kRepeats},
    {kAlone, 'L', Command::kFindAgain, kRepeats},
    {kAlone, 'N', Command::kFindAgain, kRepeats},
    {kCtrl, 'L', Command::kFindAgain, kRepeats},
    {kCtrl, 'N', Command::kFindAgain, kRepeats},
    {kAlone, VK_PRIOR, Command::kPrevPage, kRepeats},
    {kAlone, VK_NEXT, Command::kNextPage, kRepeats},
    {kAlone, VK_ADD, Command::kZoomIn, kRepeats},
    {kAlone, VK_SUBTRACT, Command::kZoomOut, kRepeats},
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
    held_ = key->command;
    SetTimer(window_, kRepeatTimer, kFirstTickMs, nullptr);
  }
  if (key->kind == kRepeats || !was_down) handler_(key->command);

  // These two also move the caret in a box.
  return key->code != VK_LEFT && key->code != VK_RIGHT;
}

void Keyboard::HandleKeyUp() {
  held_.reset();
  repeating_ = false;
  KillTimer(window_, kRepeatTimer);
}

void Keyboard::tmrKeyRepeatTimer() {
  if (!held_) return;
  if (std::exchange(repeating_, true)) {
    handler_(*held_);
  } else {
    SetTimer(window_, kRepeatTimer, kRepeatMs, nullptr);
  }
}

}  // namespace previewer
