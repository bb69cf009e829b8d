#include "loader/win/zip_component.h"

#include "loader/win/registration.h"
#include "util/data_files.h"
#include "win32/com.h"
#include "win32/error.h"
#include "win32/text.h"

namespace loader {
namespace {

using win32::CheckResult;
using win32::ComPtr;
using win32::Variant;

constexpr const char* kProgramId = "BrixZip.Archive";
constexpr const char* kServerFile = "BRIXZIP.DLL";
constexpr const char* kUnableToUpdate = "Unable to Update";
constexpr WORD kCallOrRead = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

ComPtr<IDispatch> CreateArchiveObject() {
  CLSID class_id{};
  ComPtr<IDispatch> object;
  HRESULT result = CLSIDFromProgID(win32::Widen(kProgramId).c_str(), &class_id);
  if (SUCCEEDED(result)) {
    result = CoCreateInstance(class_id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object));
  }
  if (FAILED(result)) {
    throw MissingComponent(std::string("Cannot create ") + kProgramId + ": " +
                           win32::ErrorText(static_cast<DWORD>(result)));
  }
  return object;
}

// Calls, reads or assigns a member by name. An empty `argument` is none.
Variant Invoke(const ComPtr<IDispatch>& object, const std::string& member, Variant argument = {},
               WORD kind = kCallOrRead) {
  std::wstring name = win32::Widen(member);
  LPOLESTR names = name.data();
  DISPID id = DISPID_NEWENUM;
  if (member != "_NewEnum") {
    CheckResult(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id), member);
  }
  DISPID assigned = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{&argument, &assigned, argument.vt == VT_EMPTY ? 0U : 1U,
                        kind == DISPATCH_PROPERTYPUT ? 1U : 0U};
  Variant answer;
  EXCEPINFO failure{};
  const HRESULT result = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                        &answer, &failure, nullptr);
  const win32::UniqueBstr source(failure.bstrSource);
  const win32::UniqueBstr help_file(failure.bstrHelpFile);
  const win32::UniqueBstr description(failure.bstrDescription);
  if (description) throw std::runtime_error(win32::FromBstr(description.get()));
  CheckResult(result, member);
  return answer;
}

ComPtr<IEnumVARIANT> Enumerate(const ComPtr<IDispatch>& collection) {
  const Variant enumerator = Invoke(collection, "_NewEnum");
  ComPtr<IEnumVARIANT> items;
  const bool is_object = enumerator.vt == VT_UNKNOWN && enumerator.punkVal != nullptr;
  CheckResult(is_object ? enumerator.punkVal->QueryInterface(IID_PPV_ARGS(&items)) : E_NOINTERFACE,
              "Cannot list the archive");
  return items;
}

}  // namespace

bool ZipComponent::EnsureBrixZip() {
  if (isactivexreg(kProgramId)) return true;
  if (!util::Exist(kServerFile) || !util::Exist("ZLIB.DLL")) {
    user_.Tell(
        "Parts of the automatic updater (BRIXZIP.DLL, ZLIB.DLL) are missing.\r"
        "Unable to Update software.",
        kUnableToUpdate);
    return false;
  }
  if (user_.Ask("The BRIXZIP.DLL file is not properly registered.\r"
                "Updates can not be extracted unless this file is registered on you computer.\r\r"
                "Register Now?",
                "Register ActiveX Control", Choices::kYesNo) != Answer::kYes) {
    return true;
  }
  const std::string answer = regsvr(kServerFile);
  if (answer == "SUCCESS") return true;
  user_.Tell("Registration Failed. Unable to Update software.\r" + answer, kUnableToUpdate);
  return false;
}

std::vector<std::string> ZipComponent::Extract(const std::string& archive,
                                               const std::string& folder) {
  const ComPtr<IDispatch> zip = CreateArchiveObject();
  Invoke(zip, "Open", Variant(archive));
  const ComPtr<IEnumVARIANT> entries = Enumerate(Invoke(zip, "Files").ToDispatch());
  std::vector<std::string> paths;
  for (;;) {
    Variant item;
    const HRESULT result = entries->Next(1, &item, nullptr);
    CheckResult(result, "Cannot list the archive");
    if (result != S_OK) break;
    const ComPtr<IDispatch> entry = item.ToDispatch();
    Invoke(entry, "FullPath", Variant(true), DISPATCH_PROPERTYPUT);
    paths.push_back(Invoke(entry, "Extract", Variant(folder)).ToText());
  }
  Invoke(zip, "Close");
  return paths;
}

}  // namespace loader
