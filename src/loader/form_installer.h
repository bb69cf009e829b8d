#pragma once

#include <optional>
#include <string>

#include "loader/applications.h"
#include "loader/services.h"

namespace loader {

// Installs archives the update form's way: every package in them is installed, and a newer
// LOADER.EXE in any of them takes over at the end. The user is told of whatever goes wrong.
class FormInstaller {
 public:
  explicit FormInstaller(Services& services) : services_(services) {}

  void Install(const Application& application, const std::string& archive);

  // True when there is a newer launcher and it has been started.
  bool StartNewerLauncher();

 private:
  bool IsNewerLauncher(const std::string& file) const;

  Services& services_;
  std::optional<std::string> newer_launcher_;
};

}  // namespace loader
