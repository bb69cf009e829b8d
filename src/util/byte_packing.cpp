#include "util/byte_packing.h"

namespace util {

std::string num2word(std::uint16_t number) {
  return {static_cast<char>(number), static_cast<char>(number >> 8)};
}

std::string num2dword(std::uint32_t number) {
  return num2word(static_cast<std::uint16_t>(number)) +
         num2word(static_cast<std::uint16_t>(number >> 16));
}

std::uint32_t buf2dword(std::string_view bytes) {
  std::uint32_t number = 0;
  int shift = 0;
  for (const char byte : bytes.substr(0, sizeof number)) {
    number |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
    shift += 8;
  }
  return number;
}

std::uint16_t buf2word(std::string_view bytes) {
  return static_cast<std::uint16_t>(buf2dword(bytes));
}

}  // namespace util
