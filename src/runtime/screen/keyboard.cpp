#include "runtime/screen/keyboard.h"

namespace runtime {

bool Keyboard::RunBinding(std::string_view key) {
  const auto found = bindings_.find(key);
  if (found == bindings_.end()) return false;
  const Action action = found->second;  // A copy, since an action may unbind its own key.
  action();
  return true;
}

void Keyboard::RestoreBindings() {
  if (saved_bindings_.empty()) return;
  bindings_ = std::move(saved_bindings_.back());
  saved_bindings_.pop_back();
}

void Keyboard::Type(std::string_view key) {
  constexpr std::size_t kCapacity = 128;
  if (buffer_.size() == kCapacity) buffer_.pop_front();
  buffer_.emplace_back(key);
}

std::optional<Key> Keyboard::TakeBuffered() {
  if (buffer_.empty()) return std::nullopt;
  Key key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

}  // namespace runtime
