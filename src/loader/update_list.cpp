#include "loader/update_list.h"

#include <algorithm>
#include <array>

#include "base/file_system.h"
#include "loader/download.h"
#include "loader/form_installer.h"
#include "loader/read_url.h"
#include "loader/update_server.h"
#include "loader/xml_tags.h"
#include "runtime/runtime.h"
#include "util/data_files.h"

namespace loader {
namespace {

constexpr const char* kNotAvailable = "Not Available";

struct Mode {
  std::string_view stored;
  std::string_view shown;
  std::string_view next;  // After a double click.
};
constexpr std::array<Mode, 3> kModes = {{
    {kModeAuto, "Automatic", kModeNever},
    {kModeAsk, "Ask User", kModeAuto},
    {kModeNever, "Disabled", kModeAsk},
}};

const Mode* FindMode(std::string_view stored) {
  const auto* mode =
      std::ranges::find_if(kModes, [&](const Mode& m) { return stored.starts_with(m.stored); });
  return mode == kModes.end() ? nullptr : mode;
}

std::string ModeText(std::string_view stored) {
  const Mode* mode = FindMode(stored);
  return mode != nullptr ? std::string(mode->shown) : "";
}

std::string RefusalDescription(const std::string& reply) {
  return "Update could not be downloaded. \r\n\r\n" + XmlExtractTagContents(reply, "long-reason") +
         "\r\n\r\nComplete Server Response: \r\n" + reply;
}

}  // namespace

UpdateList::UpdateList(Services& services, std::function<void()> changed)
    : services_(services),
      changed_(std::move(changed)),
      all_automatic_(base::FileExists(AutoMarker())) {
  for (const Application& application : FindApps(services)) {
    aApps.push_back({application, ModeText(all_automatic_ ? kModeAuto : application.mode)});
  }
}

UpdateList::Opening UpdateList::opening() const {
  const auto any = [this](std::string_view mode) {
    return std::ranges::any_of(aApps,
                               [&](const Row& row) { return row.application.HasMode(mode); });
  };
  if (all_automatic_ && !aApps.empty()) return Opening::kCheckingAtOnce;
  if (any(kModeAsk)) return Opening::kAskingUser;
  return any(kModeAuto) ? Opening::kCheckingAtOnce : Opening::kNotAtAll;
}

std::vector<UpdateList::Line> UpdateList::Lines() const {
  std::vector<Line> lines;
  lines.reserve(nAppCnt() + nMsgCnt());
  for (const Row& row : aApps) lines.push_back({row.application.name, row.status, row.detail});
  for (const MessageRow& row : aMsgs) {
    lines.push_back({"Message for " + row.application_name + " users", "Double Click", "To View"});
  }
  return lines;
}

const UserMessage* UpdateList::MessageAt(size_t line) const {
  if (line < nAppCnt() || line - nAppCnt() >= nMsgCnt()) return nullptr;
  return &aMsgs[line - nAppCnt()].message;
}

std::string UpdateList::Description(size_t line) const {
  if (line < nAppCnt()) return aApps[line].description;
  const UserMessage* message = MessageAt(line);
  return message != nullptr ? message->text : "";
}

void UpdateList::Check() {
  aMsgs.clear();
  for (Row& row : aApps) {
    const WaitNotice notice(services_.user, "Checking for Updates...");
    CheckRow(row);
    changed_();
  }
}

void UpdateList::CheckRow(Row& row) {
  const Application& app = row.application;
  const auto conclude = [&row](std::string status, std::string detail, std::string description) {
    row.status = std::move(status);
    row.detail = std::move(detail);
    row.description = std::move(description);
  };
  if (app.HasMode(kModeNever)) return conclude(row.status, "", "Disabled");

  if (const Permission permission = AskUpdateScript(services_, app); !permission.granted) {
    const std::string reason = XmlExtractTagContents(permission.reply, "short-reason");
    return conclude(kNotAvailable, reason.empty() ? "Refused" : reason,
                    RefusalDescription(permission.reply));
  }
  const UpdatePage page = ReadUpdatePage(services_, app);
  if (page.failure) return conclude(kNotAvailable, page.failure->summary, page.failure->message);

  for (const auto& message :
       ParseMessages(services_, app.name, page.text, app.page_url, app.version)) {
    aMsgs.push_back({app.name, message});
  }
  row.update = ParseUpdates(services_, app.name, page.text, app.page_url, app.version);
  if (!row.update) return conclude(kNotAvailable, "Nothing New", kNotAvailable);
  conclude("Available", 'v' + row.update->version_text, row.update->description);
}

bool UpdateList::HasUpdates() const {
  return std::ranges::any_of(aApps, [](const Row& row) { return row.update.has_value(); });
}

bool UpdateList::GetUpdates() {
  FormInstaller installer(services_);
  for (Row& row : aApps) {
    if (!row.update) continue;
    if (const auto archive = DownloadUpdate(services_, row.application, *row.update)) {
      installer.Install(row.application, *archive);
    } else {
      row.detail = "Error Downloading";
      changed_();
      services_.user.Tell("Error downloading update file!", "");
    }
  }
  return installer.StartNewerLauncher();
}

std::optional<std::string> UpdateList::Activate(size_t line) {
  if (const UserMessage* message = MessageAt(line)) {
    if (IsWebAddress(message->page_url)) services_.programs.Open(message->page_url, "");
  } else if (line < nAppCnt()) {
    try {
      StepMode(aApps[line]);
    } catch (const std::exception& error) {
      return std::string("Error Setting Preference: ") + error.what() + "\r\nError #" +
             std::to_string(runtime::ErrorNumber(error)) + ": " + aApps[line].application.key_file;
    }
  }
  return std::nullopt;
}

void UpdateList::StepMode(Row& row) {
  std::string stored = ReadUpdateMode(row.application.key_file);
  util::SafeDel(AutoMarker());
  if (const Mode* mode = FindMode(stored)) {
    stored = mode->next;
    StoreUpdateMode(row.application.key_file, stored);
  }
  row.application.mode = stored;
  row.status = ModeText(stored);
}

}  // namespace loader
