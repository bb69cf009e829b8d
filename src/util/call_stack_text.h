#pragma once

#include <string>

#include "runtime/runtime.h"

namespace util {

// " CallStack= -> LOADER -> LEAGUE": every program from the outermost to the caller.
std::string dbgCallStack(runtime::Runtime& runtime);

// The program `levels` above the caller (0 is the caller itself); empty when there is none.
std::string dbgRelProg(runtime::Runtime& runtime, int levels);

}  // namespace util
