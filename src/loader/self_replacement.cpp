#include "loader/self_replacement.h"

#include <source_location>

#include "base/ascii.h"
#include "base/file_system.h"
#include "base/path.h"
#include "base/whole_file.h"

namespace loader {
namespace {

constexpr double kSecondsOfPatience = 300;
constexpr double kSecondsBetweenTries = 10;

// What is being done, for the message that reports a failure.
struct Activity {
  std::string file = "Loading...";
  const char* statement = "";
  std::source_location location = std::source_location::current();
};

bool IsFree(const std::string& path) {
  try {
    base::Files().Open(path, base::OpenMode::kReadWrite, base::Sharing::kExclusive);
    return true;
  } catch (const base::FileError&) {
    return false;
  }
}

bool WaitUntilFree(Clock& clock, const std::string& path) {
  const double start = clock.Uptime();
  while (clock.Uptime() - start < kSecondsOfPatience) {
    if (IsFree(path)) return true;
    clock.Sleep(kSecondsBetweenTries);
  }
  return false;
}

std::string FailureText(const Activity& activity, const std::exception& error) {
  return "Error while updating \"" + activity.file + "\"\rMsg: " + error.what() +
         "\rLn:  " + activity.statement + "\rLn#: " + std::to_string(activity.location.line());
}

}  // namespace

std::string ReplaceLauncherCopies(Services& services, std::string main_app_file) {
  int replaced = 0;
  Activity activity{.statement = "FilesMatching(gcProgDir, \"*.EXE\")"};
  try {
    for (const std::string& copy : FilesMatching(services.folders.gcProgDir, "*.EXE")) {
      if (base::EqualsIgnoreCase(copy, services.launcher.path)) continue;
      activity = {copy, "CopyWholeFile(launcher, copy)"};
      const auto package = FindPackageOfCopy(services.folders, base::StemOf(copy));
      if (!package || !services.programs.IsLauncher(copy)) continue;
      if (!WaitUntilFree(services.clock, copy)) continue;
      base::CopyWholeFile(services.launcher.path, copy);
      if (++replaced == 1) main_app_file = *package;
    }
  } catch (const std::exception& error) {
    services.user.Tell(FailureText(activity, error), "");
  }
  services.user.Tell(
      std::to_string(replaced) + " .EXE FILE(s) updated!\rReady to launch \"" + main_app_file + '"',
      "");
  return main_app_file;
}

}  // namespace loader
