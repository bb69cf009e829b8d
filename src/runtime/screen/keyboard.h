#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/names.h"

namespace runtime {

// A key press: the character typed ("a", "?"), or a name in capitals after any of "CTRL+", "ALT+"
// and "SHIFT+" in that order ("ENTER", "ESC", "TAB", "BACKTAB", "UP", "PGDN", "CTRL+END",
// "ALT+F2").
using Key = std::string;

inline constexpr std::string_view kEnterKey = "ENTER";
inline constexpr std::string_view kEscapeKey = "ESC";
inline constexpr std::string_view kTabKey = "TAB";
inline constexpr std::string_view kBackTabKey = "BACKTAB";

// The key bindings and the keyboard buffer. A bound key runs its action in whichever window it is
// pressed, in place of its usual effect.
class Keyboard {
 public:
  using Action = std::function<void()>;

  void Bind(std::string_view key, Action action) { bindings_[Key(key)] = std::move(action); }
  void Unbind(std::string_view key) { bindings_.erase(Key(key)); }
  void ClearBindings() { bindings_.clear(); }
  bool IsBound(std::string_view key) const { return bindings_.contains(key); }
  // Runs the key's action; false when it has none.
  bool RunBinding(std::string_view key);

  // Saved bindings form a stack. Restoring when none are saved changes nothing.
  void SaveBindings() { saved_bindings_.push_back(bindings_); }
  void RestoreBindings();

  // Puts a key into the buffer. It is taken as a plain key: its binding does not run.
  void Type(std::string_view key);
  // The oldest key in the buffer. `Screen::PollKey` also looks at keys not yet delivered.
  std::optional<Key> TakeBuffered();
  bool HasBuffered() const { return !buffer_.empty(); }

 private:
  NameMap<Action> bindings_;
  std::vector<NameMap<Action>> saved_bindings_;
  std::deque<Key> buffer_;
};

}  // namespace runtime
