#pragma once

#include <string>

#include "win32/control.h"

namespace win32 {

// Shows a hint while the mouse rests on a control. The hints last as long as the window that they
// were made for, whatever becomes of this object.
class Tooltips {
 public:
  explicit Tooltips(HWND window);

  void Add(Control control, std::string hint) const;

 private:
  Control tips_;
};

}  // namespace win32
