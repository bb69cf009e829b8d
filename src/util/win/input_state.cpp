#include "util/win/input_state.h"

#include <array>
#include <utility>

#include "win32/windows_api.h"

namespace util {

std::string ShiftKeyStates() {
  // The key state is that of the physical buttons, whichever the user has made the primary one.
  const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
  const auto keys = std::to_array<std::pair<int, char>>({
      {VK_LSHIFT, 'S'},
      {VK_RSHIFT, 's'},
      {VK_LCONTROL, 'C'},
      {VK_RCONTROL, 'c'},
      {VK_LMENU, 'A'},
      {VK_RMENU, 'a'},
      {swapped ? VK_RBUTTON : VK_LBUTTON, 'M'},
      {swapped ? VK_LBUTTON : VK_RBUTTON, 'm'},
  });
  std::string letters;
  for (const auto& [key, letter] : keys) {
    if (GetAsyncKeyState(key) < 0) letters += letter;
  }
  return letters;
}

}  // namespace util
