#pragma once

#include <cstdint>
#include <string>

namespace util {

// The next line, of any length, of a file that the caller has opened with `CreateFile`. The line
// end (CR LF, CR or LF) is passed over. Empty at the end of the file and when it cannot be read.
std::string fGetLongS(std::int32_t file_handle);

}  // namespace util
