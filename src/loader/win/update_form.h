#pragma once

#include "loader/services.h"
#include "win32/windows_api.h"

namespace loader {

// The update check through the form "Update Software", which bears `icon`. Always true, since the
// application is to be run afterwards; throws runtime::Quit once a newer launcher has been started.
bool CheckForUpdates2(Services& services, HICON icon);

}  // namespace loader
