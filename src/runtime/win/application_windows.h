#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/names.h"
#include "runtime/screen/keyboard.h"
#include "win32/control.h"

namespace runtime {

// Windows or controls that the application owns, by name. One that has been destroyed is forgotten.
class NamedHandles {
 public:
  void Add(std::string_view name, HWND handle);
  std::optional<win32::Control> Find(std::string_view name) const;
  std::optional<std::string> NameOf(HWND handle) const;
  // The top-level windows among them that are visible, the one on top first.
  std::vector<std::string> VisibleNames() const;

 private:
  NameMap<HWND> handles_;
};

// Gives the control with the focus a key as if the user had pressed it, whatever the key is bound
// to: a character, TAB or BACKTAB.
void DeliverPlainKey(const Key& key);

}  // namespace runtime
