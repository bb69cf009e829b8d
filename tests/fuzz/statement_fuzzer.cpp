// Runs each line of the input as a statement. The bound library is that of the run time and the
// object routines, and every file lands in one temporary folder.

#include <cstdint>
#include <string_view>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/path.h"
#include "runtime/runtime.h"
#include "runtime/statements/statement.h"
#include "support/scripted_screen.h"
#include "support/temp_folder.h"
#include "util/library.h"

namespace {

class ConfinedFileSystem : public base::FileSystem {
 public:
  std::unique_ptr<base::File> Open(const std::string& path, base::OpenMode mode,
                                   base::Sharing sharing) override {
    return real_.Open(Confined(path), mode, sharing);
  }
  void Rename(const std::string& from, const std::string& to) override {
    real_.Rename(Confined(from), Confined(to));
  }
  void Remove(const std::string& path) override { real_.Remove(Confined(path)); }
  void MakeFolder(const std::string&) override {}
  std::optional<base::FileInfo> Stat(const std::string& path) override {
    return real_.Stat(Confined(path));
  }
  std::vector<base::FileInfo> List(const std::string&) override { return {}; }

 private:
  std::string Confined(const std::string& path) const {
    return folder_.Path("_" + base::FileNameOf(path));
  }

  base::FileSystem& real_ = base::SystemFileSystem();
  support::TempFolder folder_;
};

}  // namespace

// A statement may well tie objects into a cycle, which is never freed.
extern "C" int __lsan_is_turned_off() { return 1; }  // NOLINT(bugprone-reserved-identifier)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ConfinedFileSystem files;
  const base::ScopedFileSystem confinement(files);
  support::ScriptedScreen screen;
  runtime::Runtime runtime(screen);
  util::BindObjects(runtime.library());

  for (const std::string_view line :
       base::Split({reinterpret_cast<const char*>(data), size}, '\n')) {
    if (base::ContainsIgnoreCase(line, "SECONDS")) continue;  // Waiting for a lock is no hang.
    try {
      runtime::Execute(runtime, line);
    } catch (const std::runtime_error&) {
      continue;
    }
  }
  return 0;
}
