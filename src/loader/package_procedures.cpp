#include "loader/package_procedures.h"

#include "base/scope_guard.h"
#include "runtime/packages/package.h"

namespace loader {

bool PackageProcedures::InstallUpdate(const std::string& path) {
  return ResultOf(path, "InstallUpdate").is_true();
}

std::optional<std::string> PackageProcedures::AppVer(const std::string& path) {
  const runtime::Value version = ResultOf(path, "AppVer");
  return version.is_text() ? std::optional(version.text()) : std::nullopt;
}

runtime::Value PackageProcedures::ResultOf(const std::string& path, std::string_view procedure) {
  const runtime::ProgramScope scope(runtime_, "InstallPackage");
  const runtime::ErrorHandler handler = runtime_.SetErrorHandler(nullptr);
  const base::ScopeExit restore([&] { runtime_.SetErrorHandler(handler); });
  runtime_.variables().SetPrivate("result", false);
  runtime::RunPackageProcedure(runtime_, path, procedure);
  return runtime_.variables().Get("result");
}

}  // namespace loader
