/*
 * Supplies reference counting and interface lookup, so that a derived class writes only the
 * methods of its own interfaces.
 */
#pragma once

#include <type_traits>

#include "win32/com.h"

namespace automation {

// The base of an object that lives while it is referred to. Only the program's one thread calls it.
template <typename Primary, typename... Others>
class ComObject : public Primary, public Others... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID id, void** object) final {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // IUnknown is answered with the same base each time, because COM compares these pointers to
    // tell whether two references mean one object.
    if (id == IID_IUnknown || id == __uuidof(Primary) ||
        (id == IID_IDispatch && std::is_base_of_v<IDispatch, Primary>)) {
      *object = static_cast<Primary*>(this);
    }
    ((id == __uuidof(Others) && (*object = static_cast<Others*>(this))), ...);
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() final { return ++references_; }

  STDMETHODIMP_(ULONG) Release() final {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  // Starts at zero: a new object belongs to nobody until a first AddRef, and the matching Release
  // deletes it.
  ULONG references_ = 0;
};

}  // namespace automation
