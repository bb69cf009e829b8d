// The plumbing that the component's objects share.

#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "win32/com.h"

namespace brixzip {

// The live objects and locks that keep the library from being unloaded.
inline std::atomic<int> library_users = 0;

// Reference counting for an object with one interface. Make one with Make().
template <typename Interface>
class ComObject : public Interface {
 public:
  ComObject() { ++library_users; }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  virtual ~ComObject() { --library_users; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (id != __uuidof(IUnknown) && id != __uuidof(Interface)) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> references_ = 0;
};

template <typename Object, typename... Arguments>
win32::ComPtr<Object> Make(Arguments&&... arguments) {
  return win32::ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

// An object that is called by name and has no type library. An exception that leaves one of its
// members reaches the client as an automation error with the exception's message.
class DispatchObject : public ComObject<IDispatch> {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* failure, UINT*) override;

 protected:
  // No member takes more than one argument. `result` starts empty.
  using Handler = std::function<void(const win32::Variant& argument, win32::Variant& result)>;
  enum class Form { kNoArgument, kOneArgument, kAssignment };

  // A property that can be read and assigned is added twice, under the same name and id.
  void AddMember(DISPID id, std::string name, Form form, Handler handler);

 private:
  struct Member {
    DISPID id;
    std::string name;
    Form form;
    Handler handler;
  };

  std::vector<Member> members_;
};

}  // namespace brixzip
