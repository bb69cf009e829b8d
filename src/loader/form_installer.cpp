#include "loader/form_installer.h"

#include <vector>

#include "base/ascii.h"
#include "loader/installation.h"
#include "loader/version.h"

namespace loader {

void FormInstaller::Install(const Application& application, const std::string& archive) {
  std::vector<std::string> files;
  try {
    files = InstallFiles(services_, archive);
  } catch (const std::exception& error) {
    ReportWithDetails(services_.user, "Error extracting update file!", error);
    return;
  }

  for (const std::string& file : files) {
    if (base::EndsWithIgnoreCase(file, ".APP")) InstallPackage(services_, file);
    if (IsNewerLauncher(file)) newer_launcher_ = file;
  }
  if (!HoldsPackage(services_, application, files) && !newer_launcher_) {
    services_.user.Tell(application.PackageName() +
                            " was not found in update.\r(this may have been an update of only "
                            "supporting files, such as reports.)",
                        "");
  }
}

bool FormInstaller::IsNewerLauncher(const std::string& file) const {
  // The launcher runs from the top of the data folder; one in a folder below is just a file.
  return IsTopFile(services_, file, "LOADER.EXE") &&
         cVerComp(services_.programs.FileVersion(file), ">", services_.launcher.version);
}

bool FormInstaller::StartNewerLauncher() {
  if (!newer_launcher_) return false;
  if (services_.programs.Open(*newer_launcher_, "UPDATE,RUN")) return true;
  services_.user.Tell("The updated launcher \"" + *newer_launcher_ + "\" could not be started.",
                      "");
  return false;
}

}  // namespace loader
