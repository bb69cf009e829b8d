#include "runtime/packages/program_bitness.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes.h"

namespace runtime {
namespace {

// The two headers that matter: "MZ" with the offset of "PE\0\0" at 0x3C, then the machine.
std::string Header(uint16_t machine, uint32_t signature_at = 0x80,
                   std::string_view signature = {"PE\0\0", 4}) {
  std::string bytes(signature_at + 24, '\0');
  bytes.replace(0, 2, "MZ");
  base::StoreLittleEndian<uint32_t>(bytes, 0x3C, signature_at);
  bytes.replace(signature_at, 4, signature);
  base::StoreLittleEndian<uint16_t>(bytes, signature_at + 4, machine);
  return bytes;
}

// A sound header whose signature offset points far beyond its bytes.
std::string FarSignature() {
  std::string bytes = Header(0x14C);
  base::StoreLittleEndian<uint32_t>(bytes, 0x3C, 0xFFFFFFF0);
  return bytes;
}

TEST(ProgramBitnessTest, TellsX86FromX64AndRefusesTheRest) {
  const struct {
    std::string header;
    std::optional<int> bitness;
  } cases[] = {
      {Header(0x14C), 32},
      {Header(0x8664), 64},
      {Header(0xAA64), std::nullopt},                  // Another processor.
      {Header(0x14C, 0x80, "NE\0\0"), std::nullopt},   // Not a PE file.
      {"ZM" + Header(0x14C).substr(2), std::nullopt},  // No DOS header.
      {Header(0x14C).substr(0, 0x84), std::nullopt},   // Cut before the machine.
      {FarSignature(), std::nullopt},
      {"", std::nullopt},
      {"MZ", std::nullopt},
  };
  for (const auto& [header, bitness] : cases) {
    EXPECT_EQ(ProgramBitness(header), bitness) << header.size() << " bytes";
  }
}

}  // namespace
}  // namespace runtime
