#pragma once

#include <string>

#include "runtime/runtime.h"

// Snapshots of the work areas. One is a pair of text files with a common base name: base + "VUE"
// lists the open tables with their aliases and orders, base + "MEM" their record numbers.
namespace util {

// Returns the base name.
std::string SaveView(runtime::Runtime& runtime);

// False, with nothing changed, when the files are missing, no snapshot, or hold no record numbers.
// They are deleted afterwards unless `retain` is set. A table that is still open as it was is not
// opened again.
bool RestoreView(runtime::Runtime& runtime, const std::string& base_name, bool retain);

// Saves when given nothing or "SAVE", and otherwise restores.
runtime::Value FullView(runtime::Runtime& runtime, const std::string& argument, bool retain);

}  // namespace util
