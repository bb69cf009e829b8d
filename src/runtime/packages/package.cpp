#include "runtime/packages/package.h"

#include <array>

#include "base/path.h"
#include "base/scope_guard.h"
#include "runtime/packages/package_link.h"

namespace runtime {
namespace {

constexpr std::array kOptionalExports = {"InstallUpdate", "AppVer", "OnError", "die"};

class Package {
 public:
  Package(Runtime& runtime, const std::string& name)
      : runtime_(runtime),
        name_(name),
        module_(Load()),
        link_(std::make_shared<PackageLink>(runtime)) {
    const auto version = reinterpret_cast<int (*)()>(module_->Export("LoaderApiVersion"));
    if (version == nullptr) Refuse("is not an application package");
    if (version() > LOADER_API_VERSION) Refuse("needs a newer launcher");
    for (const char* export_name : kOptionalExports) {
      if (Procedure procedure = Exported(export_name)) link_->Define(export_name, procedure);
    }
  }

  // The error handler is the caller's again afterwards, since the package's own goes with it.
  void Run(const std::string& export_name, std::string_view program) {
    const Procedure procedure = Exported(export_name.c_str());
    if (!procedure) {
      throw Error(ErrorCode::kProcedureNotFound,
                  "\"" + name_ + "\" has no procedure " + export_name + ".");
    }
    const ErrorHandler handler = runtime_.SetErrorHandler(nullptr);
    runtime_.SetErrorHandler(handler);
    const base::ScopeExit restore([&] { runtime_.SetErrorHandler(handler); });
    const ProgramScope scope(runtime_, program);
    procedure({});
  }

 private:
  std::unique_ptr<Module> Load() const {
    const std::optional<std::string> path = FindPackage(runtime_, name_);
    if (!path) throw Error(ErrorCode::kFileNotFound, "The file \"" + name_ + "\" does not exist.");
    if (!runtime_.module_loader()) Refuse("cannot be run here");
    return runtime_.module_loader()(*path);
  }

  Procedure Exported(const char* name) const {
    const auto code = reinterpret_cast<void (*)(const LoaderApi*)>(module_->Export(name));
    if (code == nullptr) return nullptr;
    return link_->Wrap([code](const LoaderApi* api, LoaderValue**, int) {
      code(api);
      return nullptr;
    });
  }

  [[noreturn]] void Refuse(const std::string& reason) const {
    throw Error(ErrorCode::kInvalidPackage, "\"" + name_ + "\" " + reason + ".");
  }

  Runtime& runtime_;
  std::string name_;
  std::unique_ptr<Module> module_;
  std::shared_ptr<PackageLink> link_;  // Goes before the code to which it leads.
};

}  // namespace

std::optional<std::string> FindPackage(Runtime& runtime, const std::string& name) {
  if (!base::ExtensionOf(name).empty()) return LocateFile(runtime.settings(), name);
  std::optional<std::string> path = LocateFile(runtime.settings(), name + ".APP");
  return path ? path : LocateFile(runtime.settings(), name + ".DLL");
}

void RunPackage(Runtime& runtime, const std::string& path) {
  Package(runtime, path).Run("LoaderMain", base::StemOf(path));
}

void RunPackageProcedure(Runtime& runtime, const std::string& path, std::string_view procedure) {
  Package(runtime, path).Run(std::string(procedure), procedure);
}

}  // namespace runtime
