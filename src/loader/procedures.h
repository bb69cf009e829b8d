#pragma once

#include "loader/services.h"
#include "runtime/binding/library.h"

namespace loader {

// Offers the launcher's portable procedures to the application and the console by name. `services`
// must live for as long as they can be called.
void BindProcedures(runtime::Library& library, Services& services);

}  // namespace loader
