/*
 * Turns an error code into Windows' own message, or into a line with the bare number when Windows
 * has none.
 */
#include "base/win/system_text.h"

#include <windows.h>

#include <array>

#include "base/ascii.h"

namespace base {

std::string SystemErrorText(unsigned long code, void* module) {
  // The width mask drops the message's regular line breaks.
  const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                      FORMAT_MESSAGE_MAX_WIDTH_MASK | (module ? FORMAT_MESSAGE_FROM_HMODULE : 0);
  std::array<char, 1024> text{};
  const DWORD length = FormatMessageA(flags, module, code, 0, text.data(), text.size(), nullptr);
  if (length == 0) return "System error " + std::to_string(code);
  return std::string(TrimRight({text.data(), length}, " .\r\n"));
}

}  // namespace base
