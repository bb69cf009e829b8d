#pragma once

#include "loader/services.h"
#include "runtime/binding/library.h"
#include "runtime/win/windows_screen.h"

namespace loader {

// Like BindProcedures, for those of the launcher's procedures that need Windows.
void BindWindowsProcedures(runtime::Library& library, Services& services,
                           runtime::WindowsScreen& screen);

}  // namespace loader
