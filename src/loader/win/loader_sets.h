// The state in which the launcher puts the run time, for itself and for the application.

#pragma once

#include "runtime/runtime.h"
#include "runtime/win/windows_screen.h"

namespace loader {

// A maximised main window without a system menu, the prefix rule, arguments by reference, `util` as
// the procedure library and LoaderErr as the error handler.
void InitLoaderSets(runtime::Runtime& runtime, runtime::WindowsScreen& screen);

// Offers Abort, Retry and Ignore. Retry with a Shift key held opens the developer console first.
runtime::ErrorAction LoaderErr(runtime::Runtime& runtime, const runtime::ErrorReport& error);

}  // namespace loader
