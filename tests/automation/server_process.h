#pragma once

#include <optional>
#include <string>

#include "automation/interfaces.h"
#include "base/ascii.h"
#include "win32/error.h"

namespace automation {

inline std::string ProgramPath() { return base::ReplaceAll(QUILLMAR_PROGRAM, "/", "\\"); }

// The built program, started with a switch, and ended by force if the test leaves it running.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& parameter) {
    std::string command = '"' + ProgramPath() + "\" " + parameter;
    STARTUPINFOA start{.cb = sizeof start};
    PROCESS_INFORMATION started{};
    win32::Check(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &start, &started),
                 "Cannot start the program");
    process_.reset(started.hProcess);
    id_ = started.dwProcessId;
    CloseHandle(started.hThread);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() { TerminateProcess(process_.get(), 99); }

  DWORD id() const { return id_; }

  std::optional<DWORD> WaitForExit() const {
    DWORD code = 0;
    if (WaitForSingleObject(process_.get(), kPatience) != WAIT_OBJECT_0) return std::nullopt;
    GetExitCodeProcess(process_.get(), &code);
    return code;
  }

 private:
  static constexpr DWORD kPatience = 60'000;

  win32::UniqueHandle process_;
  DWORD id_ = 0;
};

inline win32::ComPtr<IQuillmarX> CreateQuillmarX() {
  win32::ComPtr<IQuillmarX> object;
  win32::CheckResult(
      CoCreateInstance(__uuidof(QuillmarX), nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&object)),
      "Cannot create QuillmarX");
  return object;
}

}  // namespace automation
