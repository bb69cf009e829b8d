#pragma once

#include "runtime/runtime.h"

namespace util {

// Hides the development toolbars that exist as named windows. With `remember` the public array
// `gatbsets` gets a row for each toolbar: its name, and whether it was hidden.
void HideToolbars(runtime::Runtime& runtime, bool remember);

// Shows the toolbars that `gatbsets` marks, when there is such an array.
void RestToolbars(runtime::Runtime& runtime);

}  // namespace util
