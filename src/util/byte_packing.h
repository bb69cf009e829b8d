#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whole numbers as the bytes of a Windows record, least significant first.
namespace util {

std::string num2dword(std::uint32_t number);
std::string num2word(std::uint16_t number);
inline std::string num2Long(std::uint32_t number) { return num2dword(number); }

// The unsigned value of the first four or two bytes. Missing bytes count as zero.
std::uint32_t buf2dword(std::string_view bytes);
std::uint16_t buf2word(std::string_view bytes);
inline std::uint32_t buf2Long(std::string_view bytes) { return buf2dword(bytes); }

}  // namespace util
