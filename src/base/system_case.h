// Letter case as the system has it, for names of files. ascii.h knows only the ASCII letters; the
// file system also folds the accented letters of the 8-bit code page in which paths are written.
#pragma once

#include <string>
#include <string_view>

namespace base {

// `text` with every letter of the system's ANSI code page upper-cased, as Windows does when it
// compares names of files; everything that is no letter stays as it is. Elsewhere paths are taken
// to be in code page 1252.
std::string ToUpperAsSystem(std::string_view text);

}  // namespace base
