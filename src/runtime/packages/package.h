#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Runtime;

// A loaded DLL, which is unloaded with this object.
class Module {
 public:
  using Function = void (*)();

  virtual ~Module() = default;
  // Null when there is no export of exactly this name.
  virtual Function Export(const char* name) const = 0;
};

// Loads the file at a path or throws; on Windows it is `LoadModule` of win/module.h.
using ModuleLoader = std::function<std::unique_ptr<Module>(const std::string& path)>;

// The file that `name` stands for, also along the search path. A name without an extension means
// ".APP", or else ".DLL".
std::optional<std::string> FindPackage(Runtime& runtime, const std::string& name);

// Runs the package at `path`, from loading to unloading (docs/packages.md). Meanwhile its
// procedures are in the library.
// Throws ErrorCode::kFileNotFound or kInvalidPackage, and Quit when the package ends the program.
void RunPackage(Runtime& runtime, const std::string& path);

// Likewise, but runs one procedure of the package, such as "InstallUpdate", in place of its entry
// point. Throws ErrorCode::kProcedureNotFound when the package lacks it.
// To catch the errors inside it, take the error handler out of force for the call.
void RunPackageProcedure(Runtime& runtime, const std::string& path, std::string_view procedure);

}  // namespace runtime
