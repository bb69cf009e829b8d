// The update check that talks to the user through message boxes alone.

#pragma once

#include "loader/services.h"

namespace loader {

// Offers each application's newest update in turn. False when the user cancelled, and so does not
// want the application to be run either.
bool CheckForUpdates1(Services& services);

}  // namespace loader
