#include "util/md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/ascii.h"
#include "util/byte_packing.h"

namespace util {
namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kSteps = 64;
constexpr std::array<std::array<int, 4>, 4> kShifts = {
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

std::array<std::uint32_t, kSteps> SineTable() {
  std::array<std::uint32_t, kSteps> table{};
  double radians = 0;
  for (std::uint32_t& entry : table) {
    entry = static_cast<std::uint32_t>(std::ldexp(std::fabs(std::sin(++radians)), 32));
  }
  return table;
}

void AddBlock(State& state, std::string_view block) {
  static const auto kSines = SineTable();
  auto [a, b, c, d] = state;
  for (std::size_t step = 0; step < kSteps; ++step) {
    const std::size_t round = step / 16;
    const State mixes = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const std::array words = {step, (5 * step) + 1, (3 * step) + 5, 7 * step};
    const std::uint32_t word = buf2dword(block.substr(words[round] % 16 * 4));
    const std::uint32_t sum = a + mixes[round] + kSines[step] + word;
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kShifts[round][step % 4]);
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// A one bit, zeros, and the length in bits, which together fill up the last block.
std::string Padding(std::size_t length) {
  const std::uint64_t bits = std::uint64_t{length} * 8;
  const std::size_t zeros = (kBlockSize - (length + 9) % kBlockSize) % kBlockSize;
  return '\x80' + std::string(zeros, '\0') + num2dword(static_cast<std::uint32_t>(bits)) +
         num2dword(static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace

std::string MD5::Hash(std::string_view text) {
  const std::string padded = std::string(text) + Padding(text.size());
  State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (std::size_t at = 0; at < padded.size(); at += kBlockSize) {
    AddBlock(state, std::string_view(padded).substr(at, kBlockSize));
  }
  std::string digest;
  for (const std::uint32_t word : state) digest += num2dword(word);
  return base::ToHex(digest);
}

}  // namespace util
