#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/runtime.h"

// Empty copies of template tables, to work in and throw away.
namespace util {

// A name ending in ".TMP", in the folder for temporary files, that no file has yet. The prefix is
// the beginning of the main program's name unless one is given.
std::string UnqTMP(runtime::Runtime& runtime, const std::optional<std::string>& prefix = {});

// Copies the template's structure and tags to a temporary file, opens that exclusively in a free
// area under the template's name, and selects it. Returns the file's name.
std::string GetDBW(runtime::Runtime& runtime, std::string_view name);

// Closes the table with the template's name or this alias. True when it was a temporary one, whose
// files are then deleted.
bool CloseDBW(runtime::Runtime& runtime, std::string_view name);

}  // namespace util
