#include "util/win/registry.h"

#include "win32/handles.h"

namespace util {
namespace {

HKEY KeyOf(RegistryHandle handle) { return static_cast<HKEY>(LongToHandle(handle)); }

// Runs `action` on the opened key. Gives the error code of the opening, or else of the action.
template <typename Action>
int WithKey(RegistryHandle root, const std::string& path, REGSAM access, Action action) {
  win32::UniqueKey key;
  const LSTATUS status = RegOpenKeyExA(KeyOf(root), path.c_str(), 0, access, key.put());
  return status == ERROR_SUCCESS ? action(key.get()) : status;
}

}  // namespace

std::optional<RegistryHandle> CreateRegistryKey(RegistryHandle root, const std::string& path) {
  std::string key_class = "REG_SZ";
  HKEY key = nullptr;
  if (RegCreateKeyExA(KeyOf(root), path.c_str(), 0, key_class.data(), REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return HandleToLong(key);
}

int DeleteRegistryKey(RegistryHandle root, const std::string& path) {
  const int opened = WithKey(root, path, KEY_QUERY_VALUE, [](HKEY) { return ERROR_SUCCESS; });
  return opened != ERROR_SUCCESS ? opened : RegDeleteKeyA(KeyOf(root), path.c_str());
}

int DeleteRegistryValue(RegistryHandle root, const std::string& path, const std::string& name) {
  return WithKey(root, path, KEY_SET_VALUE,
                 [&](HKEY key) { return RegDeleteValueA(key, name.c_str()); });
}

std::optional<std::string> ReadRegistryString(RegistryHandle root, const std::string& path,
                                              const std::string& name) {
  DWORD size = 256;  // With the terminating zero.
  std::string text(size, '\0');
  const int status = WithKey(root, path, KEY_QUERY_VALUE, [&](HKEY key) {
    return RegQueryValueExA(key, name.c_str(), nullptr, nullptr,
                            reinterpret_cast<BYTE*>(text.data()), &size);
  });
  if (status != ERROR_SUCCESS) return std::nullopt;
  text.resize(size);
  std::erase(text, '\0');
  return size < 2 ? "" : text.substr(0, size - 1);
}

bool WriteRegistryString(RegistryHandle root, const std::string& path, const std::string& name,
                         const std::string& text) {
  const win32::UniqueKey key(KeyOf(CreateRegistryKey(root, path).value_or(0)));
  const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  const auto size = static_cast<DWORD>(text.size() + 1);
  return key && RegSetValueExA(key.get(), name.c_str(), 0, REG_SZ, bytes, size) == ERROR_SUCCESS;
}

}  // namespace util
