// Which processor a Windows program or DLL is built for, read from its header. A launcher loads
// only packages of its own bitness, and says which one a foreign package has.
#pragma once

#include <optional>
#include <string_view>

namespace runtime {

// The bytes to read from the start of a file for ProgramBitness: its headers lie within them.
inline constexpr size_t kProgramHeaderBytes = 4096;

// 32 or 64 for an x86 or x64 program; nothing for other bytes, or another processor.
std::optional<int> ProgramBitness(std::string_view header);

}  // namespace runtime
