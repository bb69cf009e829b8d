#pragma once

#include <vector>

#include "runtime/runtime.h"

namespace util {

// The open tables, the data environments and the call stack, as the console shows them.
std::vector<runtime::Panel> ConsolePanels(runtime::Runtime& runtime);

}  // namespace util
