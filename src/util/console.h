#pragma once

#include <string>

#include "runtime/runtime.h"

namespace util {

// The developer console: shows the open tables, the data environments and the call stack, and runs
// typed statements with the program's full rights until a line begins with one of these words:
//
//   EXIT            leaves
//   RESUME, RETRY   leave, and set the variable of that name for the calling error handler
//   DEBUG           stops in the debugger, then leaves
//   QUIT            ends the program (throws runtime::Quit)
//
// Afterwards Alt+F2 opens it again.
void command(runtime::Runtime& runtime);

// The error handler while the console is open: reports in a wait window, without waiting, with the
// line typed last and the row of the console's caret out of the rows of its window.
void smallErr(runtime::Runtime& runtime, const runtime::ErrorReport& report);

}  // namespace util
