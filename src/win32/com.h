// Ownership in COM: the apartment, interface pointers, BSTRs and VARIANTs.
#pragma once

#include <string>
#include <string_view>

#include "win32/handles.h"

#include <ole2.h>
#include <wrl/client.h>

namespace win32 {

using Microsoft::WRL::ComPtr;

// Keeps the thread in a single-threaded apartment. Throws Error.
class Apartment {
 public:
  Apartment();
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment();
};

using UniqueBstr = Unique<BSTR, SysFreeString>;

// Throws std::bad_alloc.
UniqueBstr ToBstr(std::string_view text);

// A null BSTR is the empty text.
std::string FromBstr(BSTR text);

// An owned VARIANT. An array of them can be passed where an array of VARIANTs is expected.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT() {}
  explicit Variant(int value);
  explicit Variant(bool value);
  explicit Variant(std::string_view value);
  explicit Variant(const char* value) : Variant(std::string_view(value)) {}
  Variant(Variant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }
  Variant& operator=(Variant&&) = delete;
  ~Variant() { VariantClear(this); }

  // These convert as Automation does, and throw Error where it cannot.
  int ToInt() const;
  bool ToBool() const;
  std::string ToText() const;
  ComPtr<IDispatch> ToDispatch() const;

 private:
  Variant As(VARTYPE type) const;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
std::string GuidText(const GUID& guid);

// Inside a catch block: the HRESULT that stands for the exception being handled.
HRESULT ResultOfCurrentException() noexcept;

}  // namespace win32
