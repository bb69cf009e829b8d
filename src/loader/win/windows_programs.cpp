#include "loader/win/windows_programs.h"

#include <array>

#include "base/environment.h"
#include "base/scope_guard.h"
#include "loader/win/resource.h"
#include "util/win/shell.h"
#include "win32/module.h"
#include "win32/text.h"

#include <wincrypt.h>

#include <softpub.h>

namespace loader {
namespace {

constexpr int kLastShellFailure = 32;

std::string VersionText(const std::string& path, const std::string& name) {
  const auto resource = win32::VersionResource::Of(path);
  return resource ? resource->Text(name) : "";
}

// The subject in full and in UTF-8, so that no two names can come out alike.
std::string SignerSubject(HANDLE verification) {
  CRYPT_PROVIDER_DATA* const data = WTHelperProvDataFromStateData(verification);
  CRYPT_PROVIDER_SGNR* const signer =
      data ? WTHelperGetProvSignerFromChain(data, 0, FALSE, 0) : nullptr;
  CRYPT_PROVIDER_CERT* const certificate =
      signer ? WTHelperGetProvCertFromChain(signer, 0) : nullptr;
  if (certificate == nullptr || certificate->pCert == nullptr) return "";

  CERT_NAME_BLOB* const name = &certificate->pCert->pCertInfo->Subject;
  std::wstring wide(CertNameToStrW(X509_ASN_ENCODING, name, CERT_X500_NAME_STR, nullptr, 0), L'\0');
  CertNameToStrW(X509_ASN_ENCODING, name, CERT_X500_NAME_STR, wide.data(),
                 static_cast<DWORD>(wide.size()));
  std::string subject(wide.size() * 3, '\0');
  subject.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()) - 1,
                                     subject.data(), static_cast<int>(subject.size()), nullptr,
                                     nullptr));
  return subject;
}

Signature Verify(const std::string& path, DWORD provider_flags) {
  const std::wstring wide_path = win32::Widen(path);
  WINTRUST_FILE_INFO file{.cbStruct = sizeof file, .pcwszFilePath = wide_path.c_str()};
  WINTRUST_DATA request{.cbStruct = sizeof request,
                        .dwUIChoice = WTD_UI_NONE,
                        .fdwRevocationChecks = WTD_REVOKE_NONE,
                        .dwUnionChoice = WTD_CHOICE_FILE,
                        .pFile = &file,
                        .dwStateAction = WTD_STATEACTION_VERIFY,
                        .dwProvFlags = provider_flags};
  GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  const LONG verdict = WinVerifyTrust(nullptr, &policy, &request);
  const auto cause = static_cast<HRESULT>(GetLastError());
  const base::ScopeExit close([&] {
    request.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(nullptr, &policy, &request);
  });
  // The verdict is the same for a file that could not be read, which must not pass for unsigned.
  const bool was_read = cause == TRUST_E_NOSIGNATURE || cause == TRUST_E_SUBJECT_FORM_UNKNOWN ||
                        cause == TRUST_E_PROVIDER_UNKNOWN;
  if (verdict == TRUST_E_NOSIGNATURE && was_read) return {};
  return {verdict == ERROR_SUCCESS ? Signature::State::kValid : Signature::State::kInvalid,
          SignerSubject(request.hWVTStateData)};
}

// A program started by its short name would not recognise its own file in a folder's listing.
std::string LongPath(const std::string& path) {
  std::array<char, MAX_PATH> long_path{};
  const DWORD length = GetLongPathNameA(path.c_str(), long_path.data(), long_path.size());
  return length > 0 && length < long_path.size() ? long_path.data() : path;
}

}  // namespace

RunningLauncher WindowsPrograms::DescribeRunningLauncher() {
  const std::string path = LongPath(win32::ModulePath());
  // Only the signer matters here, so the start need not wait for certificates to be fetched.
  return {path, FileVersion(path), Verify(path, WTD_CACHE_ONLY_URL_RETRIEVAL)};
}

std::string WindowsPrograms::FileVersion(const std::string& path) {
  return VersionText(path, "FileVersion");
}

bool WindowsPrograms::IsLauncher(const std::string& path) {
  return VersionText(path, "CompanyName") == LOADER_COMPANY &&
         VersionText(path, "InternalName") == LOADER_INTERNAL_NAME;
}

Signature WindowsPrograms::ReadSignature(const std::string& path) { return Verify(path, 0); }

bool WindowsPrograms::Open(const std::string& target, const std::string& parameters) {
  return util::ShellExec(target, base::FullPath("."), "OPEN", parameters) > kLastShellFailure;
}

}  // namespace loader
