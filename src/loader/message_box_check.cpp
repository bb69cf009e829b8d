#include "loader/message_box_check.h"

#include "loader/applications.h"
#include "loader/download.h"
#include "loader/installation.h"
#include "loader/update_server.h"
#include "loader/updates.h"

namespace loader {
namespace {

bool WantsCheck(User& user, const Application& application) {
  if (application.HasMode(kModeNever)) return false;
  return !application.HasMode(kModeAsk) ||
         user.Ask("Do you want to check the internet for updates to " + application.product + "?",
                  "", Choices::kYesNo) == Answer::kYes;
}

UpdatePage ReadPageIfAllowed(Services& services, const Application& application) {
  const WaitNotice notice(services.user, "Checking For Updates...");
  const Permission permission = AskServlet(services, application);
  if (permission.granted) return ReadUpdatePage(services, application);
  const std::string message =
      "Update could not be downloaded. \r\n\r\nServer Response: \r\n" + permission.reply;
  return {"", {{"Refused", message}}};
}

std::optional<Update> FindUpdate(Services& services, const Application& application) {
  const UpdatePage page = ReadPageIfAllowed(services, application);
  if (page.failure) {
    services.user.Tell(page.failure->message, "");
    return std::nullopt;
  }
  return ParseUpdates(services, application.name, page.text, application.page_url,
                      application.version);
}

void DownloadAndInstall(Services& services, const Application& application, const Update& update) {
  const std::optional<std::string> archive = DownloadUpdate(services, application, update);
  if (!archive) {
    services.user.Tell("Error downloading update file!", "");
    return;
  }
  std::vector<std::string> files;
  try {
    files = InstallFiles(services, *archive);
  } catch (const MissingComponent&) {
    throw;  // Nothing to do with this update: it is for the launcher's error box.
  } catch (const std::exception&) {
    services.user.Tell("Error extracting update file!", "");
    return;
  }
  if (HoldsPackage(services, application, files)) {
    InstallPackage(services, services.folders.gcDataDir + application.PackageName());
  } else {
    services.user.Tell(application.PackageName() +
                           " was not found in update.\r(this may have been an update of "
                           "supporting files, such as reports, only)",
                       "Main .APP file Not Included");
  }
}

void AskAboutFutureChecks(User& user, const Application& application) {
  const Answer answer = user.Ask(
      "Do you want to automatically check for updates to " + application.product +
          " in the future?\r\nYes=\"Automatic\", No=\"Ask each Time, Cancel=\"Don't Check\")",
      "Check for Updates?", Choices::kYesNoCancel);
  if (answer == Answer::kYes) StoreUpdateMode(application.key_file, kModeAuto);
  if (answer == Answer::kNo) StoreUpdateMode(application.key_file, kModeAsk);
  if (answer == Answer::kCancel) StoreUpdateMode(application.key_file, kModeNever);
}

}  // namespace

bool CheckForUpdates1(Services& services) {
  if (!services.archives.EnsureBrixZip()) return true;
  for (const Application& application : FindApps(services)) {
    if (!WantsCheck(services.user, application)) continue;
    const std::optional<Update> update = FindUpdate(services, application);
    if (!update) continue;
    switch (services.user.Ask(update->description + "\r\n\r\nDo you want to install v" +
                                  update->version_text + " of " + application.product + "?",
                              "Install Update?", Choices::kYesNoCancel)) {
      case Answer::kYes:
        DownloadAndInstall(services, application, *update);
        break;
      case Answer::kNo:
        AskAboutFutureChecks(services.user, application);
        break;
      case Answer::kCancel:
        return false;
    }
  }
  return true;
}

}  // namespace loader
