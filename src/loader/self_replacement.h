// Bringing the other copies of the launcher in the program folder up to the running one's version.

#pragma once

#include <string>

#include "loader/services.h"

namespace loader {

// Replaces each executable in the program folder that is a launcher and has a package, waiting up
// to five minutes for one that is in use, and then reports to the user. Returns the package to run:
// that of the first copy replaced, or else `main_app_file`.
std::string ReplaceLauncherCopies(Services& services, std::string main_app_file);

}  // namespace loader
