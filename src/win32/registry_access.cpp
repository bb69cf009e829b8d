/*
 * Keeps one registry key open together with its path below the root, and reads and writes that
 * key's values. OpenKey and KeyExists both go through Open, which decides where a path starts; the
 * readers and ValueExists go through Query. Those two helpers report failure by an empty key or
 * false, and the public methods decide whether that becomes a result or, through Require, an
 * exception.
 */
#include "win32/registry_access.h"

#include <algorithm>

namespace win32 {
namespace {

constexpr const char* kWrongType = "Invalid data type for";
constexpr const char* kReadFailed = "Failed to get data for";
constexpr const char* kWriteFailed = "Failed to set data for";

void Require(bool condition, const char* failure, const std::string& name) {
  // The parentheses make a std::string first, since two character pointers cannot be added.
  if (!condition) throw ERegistryException(failure + (" '" + name + "'"));
}

std::string WithoutLeadingSlash(const std::string& path) {
  return path.substr(path.starts_with('\\') ? 1 : 0);
}

}  // namespace

void TRegistry::SelectRootKey(HKEY root) {
  // The open key and its path belong to the old root, so neither may outlive the change.
  if (root != root_) CloseKey();
  root_ = root;
}

bool TRegistry::OpenKey(const std::string& path, bool may_create, REGSAM access) {
  UniqueKey key = Open(path, may_create, access == 0 ? KEY_ALL_ACCESS : access);
  if (!key) return false;
  // This comes before current_ is replaced, because StartsAtOpenKey depends on the key open until
  // now. With Software open, "App" gives "Software\App", while "\App" gives "App".
  current_path_ = StartsAtOpenKey(path) ? current_path_ + '\\' + path : WithoutLeadingSlash(path);
  current_ = std::move(key);
  return true;
}

void TRegistry::CloseKey() {
  current_.reset();
  current_path_.clear();
}

bool TRegistry::KeyExists(const std::string& path) const {
  constexpr REGSAM kLookOnly = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
  return static_cast<bool>(Open(path, false, kLookOnly));
}

bool TRegistry::ValueExists(const std::string& name) const {
  DWORD type = 0;
  DWORD size = 0;
  return Query(name, type, nullptr, size);
}

std::string TRegistry::ReadString(const std::string& name) const {
  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer, the query tells only the type and the size in bytes.
  if (!Query(name, type, nullptr, size) || size == 0) return {};
  std::string text(size, '\0');
  Require(Query(name, type, text.data(), size), kReadFailed, name);
  Require(type == REG_SZ || type == REG_EXPAND_SZ, kWrongType, name);
  // A stored text may or may not include its terminator. "ab" stored in three bytes is cut to two;
  // when there is no null, find returns npos and min keeps the full length.
  text.resize(std::min(text.find('\0'), text.size()));
  return text;
}

int32_t TRegistry::ReadInteger(const std::string& name) const {
  int32_t value = 0;
  DWORD type = 0;
  DWORD size = sizeof value;
  Require(Query(name, type, &value, size), kReadFailed, name);
  // Data of more than four bytes has already failed above as unreadable, whatever its type.
  Require(type == REG_DWORD, kWrongType, name);
  return value;
}

// The size passed on counts the terminating null, which belongs to the data of a REG_SZ value.
void TRegistry::WriteString(const std::string& name, const std::string& text) {
  const auto* const bytes = reinterpret_cast<const BYTE*>(text.c_str());
  const LSTATUS status =
      RegSetValueExA(current_.get(), name.c_str(), 0, REG_SZ, bytes, text.size() + 1);
  Require(status == ERROR_SUCCESS, kWriteFailed, name);
}

bool TRegistry::StartsAtOpenKey(const std::string& path) const {
  return current_ && !path.starts_with('\\');
}

UniqueKey TRegistry::Open(const std::string& path, bool may_create, REGSAM access) const {
  HKEY start = StartsAtOpenKey(path) ? current_.get() : root_;
  const std::string below = WithoutLeadingSlash(path);
  HKEY key = nullptr;
  // An empty path means the starting key itself, so there is nothing to create and it is only
  // opened.
  const LSTATUS status =
      may_create && !below.empty()
          ? RegCreateKeyExA(start, below.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                            nullptr, &key, nullptr)
          : RegOpenKeyExA(start, below.c_str(), 0, access, &key);
  return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
}

bool TRegistry::Query(const std::string& name, DWORD& type, void* data, DWORD& size) const {
  return RegQueryValueExA(current_.get(), name.c_str(), nullptr, &type, static_cast<BYTE*>(data),
                          &size) == ERROR_SUCCESS;
}

}  // namespace win32
