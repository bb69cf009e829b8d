#include "util/win/processes.h"

#include <algorithm>

#include "base/rounding.h"
#include "util/byte_packing.h"
#include "win32/error.h"
#include "win32/shell.h"

namespace util {
namespace {

constexpr DWORD kPollMilliseconds = 500;

std::int64_t AwaitExitCode(runtime::Screen& screen, HANDLE process) {
  // The wait tells whether the program has ended: 259, "still active", is an exit code too.
  DWORD waited = 0;
  while ((waited = WaitForSingleObject(process, kPollMilliseconds)) == WAIT_TIMEOUT) {
    if (screen.PollKey() == runtime::kEscapeKey) return kWaitCancelled;
  }
  DWORD code = 0;
  if (waited != WAIT_OBJECT_0 || !GetExitCodeProcess(process, &code)) return kExitCodeUnknown;
  return code;
}

}  // namespace

void Delay(double seconds) { Sleep(static_cast<DWORD>(std::max(base::Round(seconds * 1000), 0))); }

std::int64_t RunExitCode(runtime::Screen& screen, const std::string& program,
                         const std::string& folder, const std::string& arguments) {
  win32::UniqueHandle process;
  try {
    process = win32::StartCommandLine('"' + program + "\" " + arguments, folder, SW_SHOWMAXIMIZED);
  } catch (const win32::Error& error) {
    SetLastError(error.code());  // For WinErrMsg.
    return kNotStarted;
  }
  return AwaitExitCode(screen, process.get());
}

std::string getStartupInfo() {
  constexpr std::uint32_t kSize = 68;
  constexpr std::size_t kFlagsOffset = 44;
  std::string record = num2dword(kSize);
  record.resize(kFlagsOffset);
  record += num2dword(STARTF_USESHOWWINDOW) + num2word(SW_SHOWMAXIMIZED);
  record.resize(kSize);
  return record;
}

std::string WinErrMsg(std::optional<std::int64_t> code) {
  const DWORD error = code ? static_cast<DWORD>(*code) : GetLastError();
  constexpr DWORD kSize = 128;
  std::string text(kSize, ' ');
  if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                     text.data(), kSize, nullptr) == 0) {
    text.assign(kSize, ' ');
  }
  std::erase(text, '\0');
  return text;
}

}  // namespace util
