// Failures of Windows functions, as exceptions.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "win32/windows_api.h"

namespace win32 {

// Windows' sentence for an error code, a WinINet code or an HRESULT.
std::string ErrorText(DWORD code);

// The same about a file or other thing, which takes the place of the sentence's inserts ("%1").
std::string ErrorTextAbout(DWORD code, std::string_view subject);

// what() is "<action>: <Windows' sentence>".
class Error : public std::runtime_error {
 public:
  Error(std::string_view action, DWORD code);
  DWORD code() const { return code_; }

  // The code itself where it is an HRESULT already.
  HRESULT result() const;

 private:
  DWORD code_;
};

[[noreturn]] void ThrowLastError(std::string_view action);

// Passes on a result that is true or not null, and throws the last error otherwise.
template <typename Result>
Result Check(Result result, std::string_view action) {
  if (!result) ThrowLastError(action);
  return result;
}

// For the functions that return their error code, such as the registry's.
void CheckStatus(LSTATUS status, std::string_view action);
void CheckResult(HRESULT result, std::string_view action);

}  // namespace win32
