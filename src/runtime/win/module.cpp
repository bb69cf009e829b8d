#include "runtime/win/module.h"

#include "base/environment.h"
#include "runtime/error.h"
#include "win32/error.h"
#include "win32/handles.h"

namespace runtime {
namespace {

class Dll : public Module {
 public:
  explicit Dll(HMODULE module) : module_(module) {}

  Function Export(const char* name) const override {
    return win32::FindExport<void()>(module_.get(), name);
  }

 private:
  win32::UniqueModule module_;
};

}  // namespace

std::unique_ptr<Module> LoadModule(const std::string& path) {
  // By its full path, or Windows would search its own folders for that name.
  const std::string full_path = base::FullPath(path);
  const UINT error_mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  HMODULE module = LoadLibraryExA(full_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  const DWORD error = GetLastError();
  SetErrorMode(error_mode);
  if (module != nullptr) return std::make_unique<Dll>(module);
  throw Error(ErrorCode::kInvalidPackage,
              "\"" + path + "\" cannot be loaded: " + win32::ErrorText(error));
}

}  // namespace runtime
