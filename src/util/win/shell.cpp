#include "util/win/shell.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/path.h"
#include "util/command_template.h"
#include "win32/windows_api.h"

// Needs the Windows header before it.
#include <shellapi.h>

namespace util {
namespace {

constexpr int kHighestShellError = 32;
constexpr int kLongestExpansion = 32767;

struct ShellError {
  int code;
  const char* text;
};

constexpr auto kShellErrors = std::to_array<ShellError>({
    {SE_ERR_FNF, "File not found"},
    {SE_ERR_PNF, "Path not found"},
    {SE_ERR_ACCESSDENIED, "Access denied"},
    {SE_ERR_OOM, "Not enough memory to run"},
    {ERROR_BAD_FORMAT, "Invalid EXE format"},
    {SE_ERR_SHARE, "Sharing violation"},
    {SE_ERR_ASSOCINCOMPLETE, "Invalid file"},
    {SE_ERR_DDETIMEOUT, "DDE Timeout"},
    {SE_ERR_DDEFAIL, "DDE Fail"},
    {SE_ERR_DDEBUSY, "DDE Busy"},
    {SE_ERR_NOASSOC, "No application is associated with this file"},
    {SE_ERR_DLLNOTFOUND, "DLL missing"},
});

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

int Execute(HWND owner, const std::string& operation, const std::string& file,
            const std::string& parameters, const std::string& folder) {
  const HINSTANCE result = ShellExecuteA(owner, OrNull(operation), file.c_str(), OrNull(parameters),
                                         OrNull(folder), SW_SHOWNORMAL);
  return static_cast<int>(reinterpret_cast<std::intptr_t>(result));
}

}  // namespace

int ShellExec(const std::string& file, const std::string& folder, const std::string& operation,
              const std::string& parameters) {
  return Execute(nullptr, operation, file, parameters, folder);
}

std::string LaunchAssociatedFile(const std::string& file) {
  const int result = Execute(GetDesktopWindow(), "OPEN", file, "", base::FolderOf(file));
  if (result > kHighestShellError) return {};
  const auto* error = std::ranges::find(kShellErrors, result, &ShellError::code);
  return error == kShellErrors.end() ? "Unknown error" : error->text;
}

int ExecWithPrms(std::string_view command_template, const std::string& folder,
                 const std::vector<std::string>& values) {
  std::optional<ShellCommand> command = FillCommandTemplate(command_template, values);
  if (!command) return SE_ERR_ACCESSDENIED;
  if (command->program.find('%') != std::string::npos) {
    command->program = ExpEnvStr(command->program);
    if (command->program.empty()) return SE_ERR_FNF;  // The shell would open the folder instead.
  }
  return ShellExec(command->program, folder, "OPEN", command->parameters);
}

std::string ExpEnvStr(const std::string& text, int buffer_length) {
  const auto size = static_cast<DWORD>(std::clamp(buffer_length, 0, kLongestExpansion));
  std::string buffer(size, '\0');
  const DWORD needed = ExpandEnvironmentStringsA(text.c_str(), buffer.data(), size);
  if (needed == 0 || needed > size) return {};
  return buffer.substr(0, buffer.find('\0'));
}

}  // namespace util
