#pragma once

#include <string>
#include <utility>

#include "automation/com_object.h"
#include "automation/type_library.h"

namespace automation {

// Inside a catch block: sets the thread's COM error information from the exception being handled,
// and returns the result that goes with it.
HRESULT ReportCurrentException(const IID& interface_id, const std::string& source) noexcept;

// The base of an object with a dual interface. It supplies IDispatch from the type library, and
// the boundary at which exceptions become error results.
template <typename Interface>
class DualObject : public ComObject<Interface, ISupportErrorInfo> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) final {
    return Get(count, [] { return 1; });
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** type) final {
    if (type == nullptr) return E_POINTER;
    *type = nullptr;
    return index == 0 ? type_.CopyTo(type) : DISP_E_BADINDEX;
  }

  STDMETHODIMP GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                             DISPID* members) final {
    return DispGetIDsOfNames(type_.Get(), names, count, members);
  }

  STDMETHODIMP Invoke(DISPID member, REFIID /*reserved*/, LCID /*locale*/, WORD kind,
                      DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                      UINT* bad_argument) final {
    if ((kind & DISPATCH_PROPERTYPUTREF) != 0) kind = DISPATCH_PROPERTYPUT;
    return DispInvoke(static_cast<Interface*>(this), type_.Get(), member, kind, arguments, result,
                      exception, bad_argument);
  }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) final {
    return id == __uuidof(Interface) || id == IID_IDispatch ? S_OK : S_FALSE;
  }

 protected:
  explicit DualObject(const TypeLibrary& library, std::string error_source = {})
      : type_(library.TypeOf(__uuidof(Interface))), error_source_(std::move(error_source)) {}

  // The body of a member without a result.
  template <typename Action>
  HRESULT Do(const Action& action) noexcept {
    // The action may let events run, and among them the client's last release.
    const win32::ComPtr<Interface> alive(this);
    try {
      action();
      return S_OK;
    } catch (...) {
      return ReportCurrentException(__uuidof(Interface), error_source_);
    }
  }

  // The body of a member whose result `compute` gives.
  template <typename Result, typename Compute>
  HRESULT Get(Result* result, const Compute& compute) noexcept {
    if (result == nullptr) return E_POINTER;
    *result = {};
    return Do([&] { *result = ToResult(compute()); });
  }

 private:
  static LONG ToResult(int number) { return number; }
  static double ToResult(double number) { return number; }
  static VARIANT_BOOL ToResult(bool flag) { return flag ? VARIANT_TRUE : VARIANT_FALSE; }
  static BSTR ToResult(const std::string& text) { return win32::ToBstr(text).release(); }
  template <typename Object>
  static Object* ToResult(win32::ComPtr<Object> object) {
    return object.Detach();
  }

  win32::ComPtr<ITypeInfo> type_;
  std::string error_source_;
};

}  // namespace automation
