#include "loader/download.h"

#include "base/ascii.h"
#include "loader/read_url.h"
#include "loader/time_left.h"
#include "util/data_files.h"

namespace loader {
namespace {

constexpr size_t kBytesPerRead = 1024;
constexpr double kSecondsBetweenRedraws = 0.1;
constexpr size_t kSizeHintOffset = 19;
constexpr size_t kSizeHintDigits = 9;

}  // namespace

bool ShowDLProg(Services& services, DownloadProgress& progress, int64_t bytes_read,
                std::string_view last_buffer, std::string_view file_name) {
  if (last_buffer.starts_with("APPL:") && last_buffer.size() > kSizeHintOffset) {
    progress.pcTotSize = LeadingNumber(last_buffer.substr(kSizeHintOffset, kSizeHintDigits));
  }
  const double now = services.clock.Uptime();
  if (progress.last_shown && now - *progress.last_shown < kSecondsBetweenRedraws) return true;
  progress.last_shown = now;

  User& user = services.user;
  user.ShowWait("Downloading Update \"" + std::string(file_name) + "\"...\r\r" +
                TimeLeft(progress.pnMarker, bytes_read, progress.pcTotSize, "psr",
                         services.clock.SecondsSinceMidnight()));
  return !user.EscapePressed() || user.Ask("Are you sure you want to cancel the download?", "",
                                           Choices::kYesNo) != Answer::kYes;
}

std::optional<std::string> DownloadUpdate(Services& services, const Application& application,
                                          const Update& update) {
  const std::string file_name = std::string(base::Trim(application.name)) + '.' +
                                std::string(base::Trim(update.version_text)) + ".appl";
  std::string archive = services.folders.gcDataDir + file_name;

  DownloadProgress progress;
  ReadOptions options;
  options.buffer_size = kBytesPerRead;
  options.feedback = [&](const Transfer& transfer) {
    if (transfer.last_buffer.empty()) return true;  // A change of status, not a read.
    if (progress.pcTotSize == 0) progress.pcTotSize = transfer.content_length.value_or(0);
    return ShowDLProg(services, progress, transfer.bytes_read, transfer.last_buffer, file_name);
  };

  const WaitNotice notice(services.user, "Downloading Update...");
  if (ReadURL(services, update.download_url, options, archive).value_or(false)) return archive;
  util::SafeDel(archive);
  return std::nullopt;
}

}  // namespace loader
