#pragma once

#include "util/scrambler.h"

namespace util {

// The scrambler with this installation's key: `Key` under [Scrambler] in LOADER.INI beside the
// program, or else the default.
Scrambler ConfiguredScrambler();

}  // namespace util
