/*
 * Answers questions about the running program and reads version resources. The path and INI
 * readers give base::FetchText a callback that fills a buffer of a given size. VersionResource::Of
 * loads a file's whole resource into data_, where FileVersion and Text look up blocks through
 * Find. The pointers that Find returns lead into data_ and last no longer than it does.
 */
#include "win32/module.h"

#include <shellapi.h>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/path.h"
#include "base/scope_guard.h"
#include "base/win/system_text.h"
#include "win32/error.h"
#include "win32/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win32 {

// The linker puts __ImageBase at the start of the module that it links, and a module's handle is
// its load address.
HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::string ModulePath(HMODULE module) {
  return base::FetchText(
      [&](char* buffer, DWORD size) { return GetModuleFileNameA(module, buffer, size); });
}

std::string ProgramFolder() { return base::FolderOf(ModulePath()); }

std::vector<std::string> ProgramArguments() {
  int count = 0;
  LPWSTR* const words =
      Check(CommandLineToArgvW(GetCommandLineW(), &count), "Cannot read the command line");
  // CommandLineToArgvW returns the list and its words as one block, so one LocalFree releases
  // both, even when Narrow throws.
  const base::ScopeExit free_words([&] { LocalFree(words); });
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Narrow(words[i]));
  return arguments;
}

std::string IniValue(const std::string& path, const std::string& section, const std::string& name,
                     const std::string& fallback) {
  return base::FetchText([&](char* buffer, DWORD size) {
    return GetPrivateProfileStringA(section.c_str(), name.c_str(), fallback.c_str(), buffer, size,
                                    path.c_str());
  });
}

std::optional<VersionResource> VersionResource::Of(const std::string& path) {
  VersionResource resource;
  std::vector<char>& data = resource.data_;
  data.resize(GetFileVersionInfoSizeA(path.c_str(), nullptr));
  if (data.empty() || !GetFileVersionInfoA(path.c_str(), 0, data.size(), data.data())) return {};
  return resource;
}

std::array<int, 4> VersionResource::FileVersion() const {
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(Find("\\", sizeof(VS_FIXEDFILEINFO)));
  // Without the fixed block the version reads as four zeros.
  if (!info) return {};
  return {HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
          HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS)};
}

std::string VersionResource::Text(const std::string& name) const {
  const auto* translation =
      static_cast<const WORD*>(Find("\\VarFileInfo\\Translation", 2 * sizeof(WORD)));
  if (!translation) return {};
  std::string language;
  // The block's name holds the language and the code page as eight hexadecimal digits, high byte
  // first: 0x0409 and 0x0000 give 04090000.
  base::AppendBigEndian(language, translation[0]);
  base::AppendBigEndian(language, translation[1]);
  const void* text = Find("\\StringFileInfo\\" + base::ToHex(language) + "\\" + name, 1);
  return text ? static_cast<const char*>(text) : "";
}

const void* VersionResource::Find(const std::string& block, size_t least_size) const {
  void* value = nullptr;
  UINT size = 0;
  const bool found = VerQueryValueA(data_.data(), block.c_str(), &value, &size);
  // A block shorter than what the caller is going to read counts as missing.
  return found && size >= least_size ? value : nullptr;
}

}  // namespace win32
