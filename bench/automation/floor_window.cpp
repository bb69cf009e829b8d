// The least that showing a window can cost: a plain 800 x 600 window of the system's own class
// shown, painted and hidden again, once for each line of its input. It answers each with a line
// of the seconds that the round took.
#include <array>
#include <chrono>
#include <cstdio>

#include "win32/windows_api.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr DWORD kSettleMs = 100;

// Lets the window manager finish with the window, so that no round pays for the one before.
void Settle() {
  const ULONGLONG end = GetTickCount64() + kSettleMs;
  MSG message = {};
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

}  // namespace

int main() {
  const WNDCLASSA window_class = {.lpfnWndProc = DefWindowProcA,
                                  .hInstance = GetModuleHandleA(nullptr),
                                  .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                  .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                  .lpszClassName = "FloorWindow"};
  RegisterClassA(&window_class);
  HWND window = CreateWindowExA(0, window_class.lpszClassName, "Floor", WS_OVERLAPPEDWINDOW, 0, 0,
                                kWidth, kHeight, nullptr, nullptr, window_class.hInstance, nullptr);
  if (window == nullptr) return 1;
  Settle();
  std::array<char, 16> line = {};
  while (std::fgets(line.data(), line.size(), stdin) != nullptr) {
    const auto start = std::chrono::steady_clock::now();
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    ShowWindow(window, SW_HIDE);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::printf("%f\n", taken.count());
    std::fflush(stdout);
    Settle();
  }
  DestroyWindow(window);
  return 0;
}
