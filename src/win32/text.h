// Between the programs' 8-bit texts (the ANSI code page) and UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring Widen(std::string_view text);

// A character that the code page lacks becomes a near one or "?".
std::string Narrow(std::wstring_view text);

}  // namespace win32
