// The least that a local automation server can be: started by COM, it serves one object with one
// property, "Version", through an IDispatch of its own, and ends with its last client. It shows
// what a call costs before any server does any work. "/RegServer" and "/UnregServer" write and
// remove its registration.
#include <string>

#include "automation/com_object.h"
#include "win32/com.h"
#include "win32/module.h"

namespace {

constexpr const char* kProgId = "QuillmarBench.Floor";
constexpr const char* kClassKey = "CLSID\\{56236E23-C70A-4E50-94E4-A056FC698F93}";
constexpr CLSID kClassId = {
    0x56236E23, 0xC70A, 0x4E50, {0x94, 0xE4, 0xA0, 0x56, 0xFC, 0x69, 0x8F, 0x93}};
constexpr DISPID kVersion = 1;

LONG objects = 0;

class Floor final : public automation::ComObject<IDispatch> {
 public:
  Floor() { ++objects; }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** type) override {
    *type = nullptr;
    return DISP_E_BADINDEX;
  }
  STDMETHODIMP GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                             DISPID* members) override {
    if (count != 1 || lstrcmpiW(names[0], L"Version") != 0) return DISP_E_UNKNOWNNAME;
    members[0] = kVersion;
    return S_OK;
  }
  STDMETHODIMP Invoke(DISPID member, REFIID /*reserved*/, LCID /*locale*/, WORD kind,
                      DISPPARAMS* /*arguments*/, VARIANT* result, EXCEPINFO* /*exception*/,
                      UINT* /*bad_argument*/) override {
    if (member != kVersion || (kind & DISPATCH_PROPERTYGET) == 0 || result == nullptr) {
      return DISP_E_MEMBERNOTFOUND;
    }
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocString(L"3.4");
    return S_OK;
  }

 private:
  ~Floor() override {
    if (--objects == 0) PostQuitMessage(0);
  }
};

class Factory final : public automation::ComObject<IClassFactory> {
 public:
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    const win32::ComPtr<Floor> floor(new Floor);
    return floor->QueryInterface(id, object);
  }
  STDMETHODIMP LockServer(BOOL /*lock*/) override { return S_OK; }
};

bool SetKey(const std::string& key, const std::string& value) {
  return RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), 0) == ERROR_SUCCESS;
}

bool Register() {
  return SetKey(std::string(kClassKey) + "\\LocalServer32", win32::ModulePath()) &&
         SetKey(std::string(kProgId) + "\\Clsid", "{56236E23-C70A-4E50-94E4-A056FC698F93}");
}

void Unregister() {
  RegDeleteTreeA(HKEY_CLASSES_ROOT, kClassKey);
  RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgId);
}

int Serve() {
  const win32::Apartment apartment;
  const win32::ComPtr<Factory> factory(new Factory);
  DWORD cookie = 0;
  if (FAILED(CoRegisterClassObject(kClassId, factory.Get(), CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                   &cookie))) {
    return 1;
  }
  MSG message = {};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  CoRevokeClassObject(cookie);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR arguments, int /*show*/) {
  const std::string command_line = arguments;
  if (command_line.find("/UnregServer") != std::string::npos) {
    Unregister();
    return 0;
  }
  if (command_line.find("/RegServer") != std::string::npos) return Register() ? 0 : 1;
  return Serve();
}
