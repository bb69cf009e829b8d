#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Registry keys and their text values. A `root` is one of the four below or a key that
// `CreateRegistryKey` gave. Such handles fit 32 bits in a 64-bit program too.
namespace util {

using RegistryHandle = std::int32_t;

constexpr RegistryHandle util_HKEY_CLASSES_ROOT() { return INT32_MIN; }
constexpr RegistryHandle util_HKEY_CURRENT_USER() { return INT32_MIN + 1; }
constexpr RegistryHandle util_HKEY_LOCAL_MACHINE() { return INT32_MIN + 2; }
constexpr RegistryHandle util_HKEY_USERS() { return INT32_MIN + 3; }

// Creates or opens the key with full access. The caller closes it.
std::optional<RegistryHandle> CreateRegistryKey(RegistryHandle root, const std::string& path);

// Both give the Windows error code, 0 for success. A key with subkeys is not deleted.
int DeleteRegistryKey(RegistryHandle root, const std::string& path);
int DeleteRegistryValue(RegistryHandle root, const std::string& path, const std::string& name);

// Nothing when the value is missing or longer than 255 characters. Its type is not tested.
std::optional<std::string> ReadRegistryString(RegistryHandle root, const std::string& path,
                                              const std::string& name);

// Creates the key when it is missing.
bool WriteRegistryString(RegistryHandle root, const std::string& path, const std::string& name,
                         const std::string& text);

}  // namespace util
