#include "runtime/win/application_windows.h"

namespace runtime {
namespace {

void MoveFocus(bool backward) {
  HWND control = GetFocus();
  HWND window = GetAncestor(control, GA_ROOT);
  HWND next = GetNextDlgTabItem(window, control, backward);
  if (next == control) SetFocus(window);  // The only control is still left and entered.
  SetFocus(next);
}

}  // namespace

void NamedHandles::Add(std::string_view name, HWND handle) {
  std::erase_if(handles_, [&](const auto& entry) { return entry.second == handle; });
  handles_[std::string(name)] = handle;
}

std::optional<win32::Control> NamedHandles::Find(std::string_view name) const {
  const auto found = handles_.find(name);
  if (found == handles_.end() || !IsWindow(found->second)) return std::nullopt;
  return win32::Control(found->second);
}

std::optional<std::string> NamedHandles::NameOf(HWND handle) const {
  for (const auto& [name, candidate] : handles_) {
    if (candidate == handle && handle != nullptr) return name;
  }
  return std::nullopt;
}

std::vector<std::string> NamedHandles::VisibleNames() const {
  std::vector<std::string> names;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    const std::optional<std::string> name = NameOf(window);
    if (name && IsWindowVisible(window)) names.push_back(*name);
  }
  return names;
}

void DeliverPlainKey(const Key& key) {
  if (key == kTabKey || key == kBackTabKey) {
    MoveFocus(key == kBackTabKey);
  } else if (key.size() == 1) {
    SendMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(key[0]), 1);
  }
}

}  // namespace runtime
