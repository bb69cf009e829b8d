// Fetching one http or https URL, as a text or into a file.

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "loader/services.h"

namespace loader {

struct Transfer {
  std::string status;
  int64_t bytes_read = 0;
  std::string_view last_buffer;
  std::optional<int64_t> content_length;
};

struct ReadOptions {
  // Called at every change of status and after every read; after a read, false cancels. Without it,
  // a failure to connect is shown in a wait window for two seconds.
  std::function<bool(const Transfer&)> feedback;
  size_t buffer_size = 32767;
  std::optional<Credentials> credentials;

  // A transfer that goes beyond either of these counts as broken off.
  std::optional<double> most_seconds;
  std::optional<int64_t> most_bytes;
};

bool IsWebAddress(std::string_view url);

// The body of the answer, whatever its status (callers look into error pages); after a cancel, as
// much of it as was read. Nothing when there was no answer or it broke off.
std::optional<std::string> ReadURL(Services& services, const std::string& url,
                                   const ReadOptions& options = {});

// Writes the body to `output_file`, replacing any file of that name. True when the whole body of a
// successful answer is there; false after a cancel, an error status, a transfer that broke off or a
// failed write; nothing when there was no answer.
std::optional<bool> ReadURL(Services& services, const std::string& url, const ReadOptions& options,
                            const std::string& output_file);

// ReadURL for the update server's replies, listings and descriptions, with limits of time and size
// that keep a slow or hostile server from holding up the start.
std::optional<std::string> ReadServerText(Services& services, const std::string& url);

}  // namespace loader
