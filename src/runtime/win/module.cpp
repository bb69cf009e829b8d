#include "runtime/win/module.h"

#include "base/environment.h"
#include "base/file_system.h"
#include "runtime/error.h"
#include "runtime/packages/program_bitness.h"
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

constexpr int kOwnBitness = sizeof(void*) * 8;

// The bitness of the file's program, or nothing where it cannot be read.
std::optional<int> BitnessOfFile(const std::string& path) {
  try {
    return ProgramBitness(
        base::Files().Open(path, base::OpenMode::kRead)->Read(0, kProgramHeaderBytes));
  } catch (const base::FileError&) {
    return std::nullopt;
  }
}

// Windows says only that the format is bad when a package is built for the other bitness.
std::string WhyNotLoaded(const std::string& path, const std::string& full_path, DWORD error) {
  const std::optional<int> bitness = BitnessOfFile(full_path);
  if (bitness && *bitness != kOwnBitness) {
    const std::string own = std::to_string(kOwnBitness);
    return "\"" + path + "\" is a " + std::to_string(*bitness) +
           "-bit package, and this launcher is " + own + "-bit: it runs only " + own +
           "-bit packages.";
  }
  return "\"" + path + "\" cannot be loaded: " + win32::ErrorTextAbout(error, path);
}

}  // namespace

std::unique_ptr<Module> LoadModule(const std::string& path) {
  // By its full path, or Windows would search its own folders for that name.
  const std::string full_path = base::FullPath(path);
  const UINT error_mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  HMODULE module = LoadLibraryExA(full_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  const DWORD error = GetLastError();
  SetErrorMode(error_mode);
  if (module != nullptr) return std::make_unique<Dll>(module);
  throw Error(ErrorCode::kInvalidPackage, WhyNotLoaded(path, full_path, error));
}

}  // namespace runtime
