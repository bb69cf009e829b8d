// Finding the newest update on an application's update page.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "loader/services.h"
#include "loader/version.h"

namespace loader {

struct Update {
  std::string download_url;
  std::string description;
  Version version;
  std::string version_text;  // As the publisher wrote it in the file names.
};

// The version text of the newest "application.version.appl" in `page` that is above the installed
// version and has its ".info" description beside it.
std::optional<std::string> NewestVersion(std::string_view application, std::string_view page,
                                         std::string_view installed_version);

// That update with its description, read from the server. Nothing when there is no newer version or
// its description cannot be read. `page_url` ends in "/".
std::optional<Update> ParseUpdates(Services& services, std::string_view application,
                                   std::string_view page, const std::string& page_url,
                                   std::string_view installed_version);

// Whether `contents` begin as a ZIP archive does.
constexpr bool IsValidAppl(std::string_view contents) { return contents.starts_with("PK\3\4"); }

}  // namespace loader
