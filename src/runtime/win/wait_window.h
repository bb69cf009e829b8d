#pragma once

#include <string>
#include <string_view>

#include "win32/window.h"

namespace runtime {

// A note in the top right corner, above all other windows. It leaves the focus where it is.
class WaitWindow : public win32::Window {
 public:
  explicit WaitWindow(const win32::Control& main_window);

  // Paints at once, since the caller is usually too busy to let events run.
  void Show(std::string_view text);

 private:
  void OnPaint(HDC dc, const RECT& area) override;
  void OnClose() override {}
  RECT Surroundings() const;

  const win32::Control& main_window_;
};

}  // namespace runtime
