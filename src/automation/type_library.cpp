#include "automation/type_library.h"

#include "win32/error.h"
#include "win32/module.h"
#include "win32/text.h"

namespace automation {
namespace {

constexpr std::string_view kReading = "Cannot read the type library";

// A library and each of its types describe themselves at index -1.
template <typename Described>
TypeLibrary::Documentation Describe(Described& described) {
  win32::UniqueBstr name;
  win32::UniqueBstr help;
  win32::CheckResult(described.GetDocumentation(-1, name.put(), help.put(), nullptr, nullptr),
                     kReading);
  return {win32::FromBstr(name.get()), win32::FromBstr(help.get())};
}

}  // namespace

TypeLibrary::TypeLibrary() : path_(win32::Widen(win32::ModulePath())) {
  win32::CheckResult(LoadTypeLibEx(path_.c_str(), REGKIND_NONE, &library_), kReading);
  TLIBATTR* attributes = nullptr;
  win32::CheckResult(library_->GetLibAttr(&attributes), kReading);
  attributes_ = *attributes;
  library_->ReleaseTLibAttr(attributes);
}

std::string TypeLibrary::TypeLibraryName() const { return Describe(*library_.Get()).name; }

std::string TypeLibrary::Version() const {
  return std::to_string(attributes_.wMajorVerNum) + "." + std::to_string(attributes_.wMinorVerNum);
}

win32::ComPtr<ITypeInfo> TypeLibrary::TypeOf(const GUID& guid) const {
  win32::ComPtr<ITypeInfo> type;
  win32::CheckResult(library_->GetTypeInfoOfGuid(guid, &type), kReading);
  return type;
}

TypeLibrary::Documentation TypeLibrary::DocumentationOf(const GUID& guid) const {
  return Describe(*TypeOf(guid).Get());
}

bool TypeLibrary::RegisterTypeLibrary() const {
  std::wstring path = path_;
  if (FAILED(RegisterTypeLib(library_.Get(), path.data(), path.data()))) return false;
  const std::string key = NeutralLocaleKey() + "\\win32";
  return RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, win32::Narrow(path).c_str(), 0) ==
         ERROR_SUCCESS;
}

bool TypeLibrary::UnregisterTypeLibrary() const {
  RegDeleteTreeA(HKEY_CLASSES_ROOT, NeutralLocaleKey().c_str());
  const TLIBATTR& is = attributes_;
  // This also fails for a library that was never registered, so look at what is left instead.
  UnRegisterTypeLib(is.guid, is.wMajorVerNum, is.wMinorVerNum, is.lcid, is.syskind);
  win32::UniqueBstr path;
  return FAILED(
      QueryPathOfRegTypeLib(is.guid, is.wMajorVerNum, is.wMinorVerNum, is.lcid, path.put()));
}

// The library is in US English, but it has to be listed for no particular locale too: that is where
// clients in other languages find it, and where Wine looks to marshal the interfaces.
std::string TypeLibrary::NeutralLocaleKey() const {
  return "TypeLib\\" + win32::GuidText(Id()) + "\\" + Version() + "\\0";
}

}  // namespace automation
