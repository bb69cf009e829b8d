#pragma once

#include "util/memory_blocks.h"

namespace util {

// The process's own memory: every address is a real one that Windows and packages can follow. The
// 32-bit build takes fixed blocks of global memory; the 64-bit build, where those may lie anywhere,
// takes pages below 4 GB.
MemoryBlocks& GlobalMemory();

}  // namespace util
