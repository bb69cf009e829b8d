#include "win32/error.h"

#include "base/message_inserts.h"
#include "base/win/system_text.h"

namespace win32 {

std::string ErrorText(DWORD code) {
  return base::SystemErrorText(code, GetModuleHandleA("wininet.dll"));
}

std::string ErrorTextAbout(DWORD code, std::string_view subject) {
  return base::FillInserts(ErrorText(code), subject);
}

Error::Error(std::string_view action, DWORD code)
    : std::runtime_error(std::string(action) + ": " + ErrorText(code)), code_(code) {}

HRESULT Error::result() const { return code_ == 0 ? E_FAIL : HRESULT_FROM_WIN32(code_); }

void ThrowLastError(std::string_view action) {
  const DWORD code = GetLastError();
  throw Error(action, code);
}

void CheckStatus(LSTATUS status, std::string_view action) {
  if (status != ERROR_SUCCESS) throw Error(action, status);
}

void CheckResult(HRESULT result, std::string_view action) {
  if (FAILED(result)) throw Error(action, result);
}

}  // namespace win32
