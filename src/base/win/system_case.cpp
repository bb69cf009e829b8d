/*
 * Uppercases a copy of a text in place through Windows, leaving its length unchanged.
 */
#include "base/system_case.h"

#include <windows.h>

namespace base {

std::string ToUpperAsSystem(std::string_view text) {
  std::string upper(text);
  if (!upper.empty()) CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

}  // namespace base
