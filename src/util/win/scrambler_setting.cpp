#include "util/win/scrambler_setting.h"

#include "win32/module.h"

namespace util {

Scrambler ConfiguredScrambler() {
  return Scrambler(win32::IniValue(win32::ProgramFolder() + "LOADER.INI", "Scrambler", "Key"));
}

}  // namespace util
