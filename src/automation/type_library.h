#pragma once

#include <string>

#include "win32/com.h"

namespace automation {

// The type library in the program's own file. Copies share it. Failures throw win32::Error.
class TypeLibrary {
 public:
  struct Documentation {
    std::string name;
    std::string help_string;
  };

  TypeLibrary();

  std::string TypeLibraryName() const;
  GUID Id() const { return attributes_.guid; }
  std::string Version() const;

  win32::ComPtr<ITypeInfo> TypeOf(const GUID& guid) const;
  Documentation DocumentationOf(const GUID& guid) const;

  // Both tell whether the registry is as asked afterwards.
  bool RegisterTypeLibrary() const;
  bool UnregisterTypeLibrary() const;

 private:
  std::string NeutralLocaleKey() const;

  std::wstring path_;
  win32::ComPtr<ITypeLib> library_;
  TLIBATTR attributes_{};
};

}  // namespace automation
