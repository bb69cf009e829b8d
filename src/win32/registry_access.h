#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "win32/handles.h"

namespace win32 {

class ERegistryException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Reads and writes the values of one open registry key at a time.
//
// A key path that begins with "\" starts at the root key, which is HKEY_CURRENT_USER at first.
// Any other starts at the open key, or at the root key when none is open.
class TRegistry {
 public:
  // Closes the open key unless the root stays the same.
  void SelectRootKey(HKEY root);

  // An `access` of 0 asks for all rights. On failure the key that was open stays open.
  bool OpenKey(const std::string& path, bool may_create, REGSAM access = 0);
  void CloseKey();

  // Needs no right to write the key.
  bool KeyExists(const std::string& path) const;
  bool ValueExists(const std::string& name) const;

  // These throw ERegistryException, except that a missing text reads as the empty text.
  // Environment references in an expandable text stay as they are.
  std::string ReadString(const std::string& name) const;
  int32_t ReadInteger(const std::string& name) const;
  void WriteString(const std::string& name, const std::string& text);

  // The open key's path below the root.
  const std::string& current_path() const { return current_path_; }

 private:
  bool StartsAtOpenKey(const std::string& path) const;
  UniqueKey Open(const std::string& path, bool may_create, REGSAM access) const;
  bool Query(const std::string& name, DWORD& type, void* data, DWORD& size) const;

  HKEY root_ = HKEY_CURRENT_USER;
  UniqueKey current_;
  std::string current_path_;
};

}  // namespace win32
