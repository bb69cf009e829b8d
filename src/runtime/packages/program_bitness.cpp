#include "runtime/packages/program_bitness.h"

#include <cstdint>
#include <stdexcept>

#include "base/bytes.h"

namespace runtime {
namespace {

constexpr uint32_t kNewHeaderOffsetAt = 0x3C;
constexpr uint16_t kMachineX86 = 0x14C;
constexpr uint16_t kMachineX64 = 0x8664;

}  // namespace

std::optional<int> ProgramBitness(std::string_view header) {
  try {
    if (!header.starts_with("MZ")) return std::nullopt;
    const auto signature_at = base::LoadLittleEndian<uint32_t>(header, kNewHeaderOffsetAt);
    if (header.substr(signature_at, 4) != std::string_view("PE\0\0", 4)) return std::nullopt;
    switch (base::LoadLittleEndian<uint16_t>(header, signature_at + 4)) {
      case kMachineX86:
        return 32;
      case kMachineX64:
        return 64;
      default:
        return std::nullopt;
    }
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace runtime
