#pragma once

#include "loader/programs.h"
#include "runtime/runtime.h"

namespace loader {

// Runs packages' procedures on the run time. They answer through the variable `result`, and an
// error inside one is thrown to the caller instead of going to the error handler.
class PackageProcedures final : public Packages {
 public:
  explicit PackageProcedures(runtime::Runtime& runtime) : runtime_(runtime) {}

  bool InstallUpdate(const std::string& path) override;
  std::optional<std::string> AppVer(const std::string& path) override;

 private:
  runtime::Value ResultOf(const std::string& path, std::string_view procedure);

  runtime::Runtime& runtime_;
};

}  // namespace loader
