#include "win32/com.h"

#include <array>

#include "win32/error.h"
#include "win32/text.h"

namespace win32 {

static_assert(sizeof(Variant) == sizeof(VARIANT));

Apartment::Apartment() {
  CheckResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "Cannot start COM");
}

Apartment::~Apartment() { CoUninitialize(); }

UniqueBstr ToBstr(std::string_view text) {
  const std::wstring wide = Widen(text);
  UniqueBstr result(SysAllocStringLen(wide.data(), wide.size()));
  if (!result) throw std::bad_alloc();
  return result;
}

std::string FromBstr(BSTR text) { return Narrow({text, SysStringLen(text)}); }

Variant::Variant(int value) : Variant() {
  lVal = value;
  vt = VT_I4;
}

Variant::Variant(bool value) : Variant() {
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  vt = VT_BOOL;
}

Variant::Variant(std::string_view value) : Variant() {
  bstrVal = ToBstr(value).release();
  vt = VT_BSTR;
}

Variant Variant::As(VARTYPE type) const {
  Variant result;
  CheckResult(VariantChangeType(&result, const_cast<Variant*>(this), 0, type),
              "Cannot convert the value");
  return result;
}

int Variant::ToInt() const { return As(VT_I4).lVal; }
bool Variant::ToBool() const { return As(VT_BOOL).boolVal != VARIANT_FALSE; }
std::string Variant::ToText() const { return FromBstr(As(VT_BSTR).bstrVal); }
ComPtr<IDispatch> Variant::ToDispatch() const { return As(VT_DISPATCH).pdispVal; }

std::string GuidText(const GUID& guid) {
  std::array<wchar_t, 39> text{};
  StringFromGUID2(guid, text.data(), text.size());
  return Narrow(text.data());
}

HRESULT ResultOfCurrentException() noexcept {
  try {
    throw;
  } catch (const Error& error) {
    return error.result();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace win32
