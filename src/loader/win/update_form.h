#pragma once

#include "loader/services.h"
#include "runtime/win/windows_screen.h"

namespace loader {

// The update check through the form "Update Software". Always true, since the
// application is to be run afterwards; throws runtime::Quit once a newer launcher has been started.
bool CheckForUpdates2(Services& services, runtime::WindowsScreen& screen);

}  // namespace loader
