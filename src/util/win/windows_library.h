#pragma once

#include "runtime/binding/library.h"
#include "runtime/runtime.h"

namespace util {

// Makes the whole of `util` a procedure library of the run time.
void Util(runtime::Runtime& runtime);

// One for each family of routines that needs Windows, each in a bind_*.cpp of its own.
void BindStruct(runtime::Library& library);
void BindScrambler(runtime::Library& library);
void BindProcesses(runtime::Library& library);
void BindRegistry(runtime::Library& library);
void BindDevices(runtime::Library& library);
void BindSystemServices(runtime::Library& library);
void BindSockets(runtime::Library& library);

}  // namespace util
