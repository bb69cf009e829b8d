// The installed applications. Each is described by a key file in the data folder: a table of one
// record, named after the application.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loader/services.h"

namespace loader {

// The values of a key file's field DoUpdate.
inline constexpr std::string_view kModeAuto = "AUTO";
inline constexpr std::string_view kModeAsk = "ASK";
inline constexpr std::string_view kModeNever = "NEVER";

struct Application {
  std::string key_file;
  std::string name;
  std::string league;
  std::string product;
  std::string version;   // As stored, with any blanks.
  std::string page_url;  // Ends in "/".
  std::string mode;

  bool HasMode(std::string_view wanted) const { return mode.starts_with(wanted); }
  std::string PackageName() const { return name + ".app"; }
};

// The applications whose key files are usable and do not forbid updates, in directory order. The
// user is told of a key file that has been tampered with; other unusable ones are passed over.
std::vector<Application> FindApps(Services& services);

// These throw when the key file cannot be read or rewritten, and leave it as it was.
std::string ReadUpdateMode(const std::string& key_file);
void StoreUpdateMode(const std::string& key_file, std::string_view mode);
void StoreVersion(Services& services, const std::string& key_file, std::string version);

}  // namespace loader
