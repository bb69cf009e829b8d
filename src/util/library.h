#pragma once

#include "runtime/binding/library.h"

namespace util {

// Adds every procedure and class of `util` that needs no Windows. A program calls `Util` of
// win/windows_library.h, which adds these and the rest.
void BindPortableRoutines(runtime::Library& library);

// One for each family of routines, each in a bind_*.cpp of its own.
void BindConsole(runtime::Library& library);
void BindObjects(runtime::Library& library);
void BindText(runtime::Library& library);
void BindNumbers(runtime::Library& library);
void BindTables(runtime::Library& library);
void BindZipFile(runtime::Library& library);
void BindArrays(runtime::Library& library);
void BindDates(runtime::Library& library);
void BindAppearance(runtime::Library& library);
void BindProgramSupport(runtime::Library& library);

}  // namespace util
