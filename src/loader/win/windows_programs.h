#pragma once

#include "loader/programs.h"
#include "loader/services.h"

namespace loader {

class WindowsPrograms final : public Programs {
 public:
  RunningLauncher DescribeRunningLauncher();

  std::string FileVersion(const std::string& path) override;
  bool IsLauncher(const std::string& path) override;
  Signature ReadSignature(const std::string& path) override;
  bool Open(const std::string& target, const std::string& parameters) override;
};

}  // namespace loader
