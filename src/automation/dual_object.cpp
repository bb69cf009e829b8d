/*
 * Turns the exception being handled into COM error information for the thread and a result code,
 * so that nothing thrown leaves an interface method.
 */
#include "automation/dual_object.h"

#include "win32/error.h"
#include "win32/text.h"

namespace automation {
namespace {

void Describe(const IID& interface_id, const std::string& source, const char* description) {
  win32::ComPtr<ICreateErrorInfo> draft;
  win32::ComPtr<IErrorInfo> error;
  if (FAILED(CreateErrorInfo(&draft)) || FAILED(draft.As(&error))) return;
  draft->SetGUID(interface_id);
  draft->SetSource(win32::Widen(source).data());
  draft->SetDescription(win32::Widen(description).data());
  SetErrorInfo(0, error.Get());
}

}  // namespace

HRESULT ReportCurrentException(const IID& interface_id, const std::string& source) noexcept {
  try {
    try {
      throw;
    } catch (const win32::Error& failure) {
      Describe(interface_id, source, failure.what());
      // An error that carries a success code, such as S_FALSE, ends as E_UNEXPECTED below, so a
      // caught exception never looks like success.
      if (FAILED(failure.code())) return static_cast<HRESULT>(failure.code());
    } catch (const std::exception& failure) {
      Describe(interface_id, source, failure.what());
    }
  } catch (...) {
    // Reached for other exception types and when Describe itself throws; clearing keeps clients
    // from reading an older error.
    SetErrorInfo(0, nullptr);
  }
  return E_UNEXPECTED;
}

}  // namespace automation
