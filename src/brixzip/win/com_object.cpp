/*
 * Lets a client call C++ handlers by name. Derived constructors fill the member table through
 * AddMember, GetIDsOfNames turns a name into an id, and Invoke finds the handler by that id and by
 * whether the call assigns. Exceptions are turned into result codes here, since none may pass
 * through a COM call.
 */
#include "brixzip/win/com_object.h"

#include <algorithm>

#include "base/ascii.h"
#include "win32/error.h"
#include "win32/text.h"

namespace brixzip {
namespace {

HRESULT Describe(const std::exception& error, EXCEPINFO* failure) noexcept {
  // Works only inside a catch block, as the code comes from the exception being handled.
  const HRESULT code = win32::ResultOfCurrentException();
  if (failure == nullptr) return code;
  *failure = {};
  failure->scode = code;
  failure->bstrSource = SysAllocString(L"BrixZip.Archive");
  // The client takes over both strings and frees them.
  failure->bstrDescription = win32::ToBstr(error.what()).release();
  return DISP_E_EXCEPTION;
}

}  // namespace

void DispatchObject::AddMember(DISPID id, std::string name, Form form, Handler handler) {
  members_.push_back({id, std::move(name), form, std::move(handler)});
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) try {
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  std::fill_n(ids, count, DISPID_UNKNOWN);
  const std::string name = win32::Narrow(names[0]);
  for (const Member& member : members_) {
    if (base::EqualsIgnoreCase(member.name, name)) ids[0] = member.id;
  }
  // Further names would be those of arguments, which no member has, so asking for them fails even
  // when the member is known.
  return ids[0] != DISPID_UNKNOWN && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
} catch (const std::exception&) {
  return win32::ResultOfCurrentException();
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                               VARIANT* result, EXCEPINFO* failure, UINT*) try {
  // Reads and method calls are not told apart, because script clients may ask for both at once.
  const bool assigning = (kind & DISPATCH_PROPERTYPUT) != 0;
  const auto member = std::ranges::find_if(members_, [&](const Member& m) {
    return m.id == id && (m.form == Form::kAssignment) == assigning;
  });
  if (member == members_.end()) return DISP_E_MEMBERNOTFOUND;
  const UINT count = parameters != nullptr ? parameters->cArgs : 0;
  if (count != (member->form == Form::kNoArgument ? 0 : 1)) return DISP_E_BADPARAMCOUNT;

  win32::Variant argument;
  // Follows a by-reference argument, so that handlers see a plain value.
  if (count == 1) win32::CheckResult(VariantCopyInd(&argument, parameters->rgvarg), "Bad argument");
  win32::Variant answer;
  member->handler(argument, answer);
  // Ownership moves to the client; emptying `answer` keeps its contents from being freed twice.
  if (result != nullptr) *result = std::exchange<VARIANT>(answer, {});
  return S_OK;
} catch (const std::exception& error) {
  return Describe(error, failure);
}

}  // namespace brixzip
