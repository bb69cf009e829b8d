#pragma once

#include "base/rounding.h"
#include "loader/services.h"
#include "win32/windows_api.h"

namespace loader {

class SystemClock final : public Clock {
 public:
  double Uptime() override { return static_cast<double>(GetTickCount64()) / 1000; }

  double SecondsSinceMidnight() override {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return (now.wHour * 60 + now.wMinute) * 60 + now.wSecond + now.wMilliseconds / 1000.0;
  }

  void Sleep(double seconds) override { ::Sleep(base::Round<DWORD>(seconds * 1000)); }
};

}  // namespace loader
