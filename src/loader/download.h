// Downloading an update archive, with a progress window that Esc can cancel.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loader/applications.h"
#include "loader/services.h"
#include "loader/updates.h"

namespace loader {

// What ShowDLProg keeps from one call to the next.
struct DownloadProgress {
  int64_t pcTotSize = 0;  // 0 while it is unknown.
  double pnMarker = 0;    // The start time, for TimeLeft.
  std::optional<double> last_shown;
};

// To be called after each read; false when the user cancels. A buffer that begins with "APPL:"
// states the total size. The window is redrawn, and Esc looked for, by the clock and not by the
// read, so that small reads cost next to nothing.
bool ShowDLProg(Services& services, DownloadProgress& progress, int64_t bytes_read,
                std::string_view last_buffer, std::string_view file_name);

// Downloads the update into the data folder and returns the archive's path. A download that fails
// or is cancelled gives nothing and leaves no file.
std::optional<std::string> DownloadUpdate(Services& services, const Application& application,
                                          const Update& update);

}  // namespace loader
