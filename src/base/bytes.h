// Integers in byte strings, in either byte order. An offset that does not leave room for the
// integer throws std::out_of_range, so a truncated file cannot make a reader overrun its buffer.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {
namespace internal {

// Subtracting after the first test cannot wrap, whereas offset + count could overflow. With size
// 10, offset 8 and count 4, only 2 bytes are left, so it throws.
inline void CheckRoom(size_t size, size_t offset, size_t count) {
  if (offset > size || size - offset < count) throw std::out_of_range("Unexpected end of data");
}

// Takes the most significant byte first in either order, which makes the result independent of the
// machine's own byte order. The bytes 12 34 (hexadecimal) read as little-endian give 0x34, then
// 0x3412.
template <std::integral T>
T Load(std::string_view bytes, size_t offset, bool big_endian) {
  CheckRoom(bytes.size(), offset, sizeof(T));
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    const size_t at = offset + (big_endian ? i : sizeof(T) - 1 - i);
    // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    value = value << 8 | static_cast<unsigned char>(bytes[at]);
  }
  return static_cast<T>(value);
}

// Overwrites bytes that already exist and never lengthens the string; the Append functions do that
// first.
template <std::integral T>
void Store(std::string& bytes, size_t offset, T value, bool big_endian) {
  CheckRoom(bytes.size(), offset, sizeof(T));
  for (size_t i = 0; i < sizeof(T); ++i) {
    const size_t at = offset + (big_endian ? sizeof(T) - 1 - i : i);
    bytes[at] = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
  }
}

}  // namespace internal

template <std::integral T>
T LoadLittleEndian(std::string_view bytes, size_t offset = 0) {
  return internal::Load<T>(bytes, offset, false);
}

template <std::integral T>
T LoadBigEndian(std::string_view bytes, size_t offset = 0) {
  return internal::Load<T>(bytes, offset, true);
}

template <std::integral T>
void StoreLittleEndian(std::string& bytes, size_t offset, T value) {
  internal::Store(bytes, offset, value, false);
}

template <std::integral T>
void StoreBigEndian(std::string& bytes, size_t offset, T value) {
  internal::Store(bytes, offset, value, true);
}

// The type of `value` decides how many bytes are added, so cast a literal to the width that the
// format needs.
template <std::integral T>
void AppendLittleEndian(std::string& bytes, T value) {
  bytes.resize(bytes.size() + sizeof(T));
  StoreLittleEndian(bytes, bytes.size() - sizeof(T), value);
}

template <std::integral T>
void AppendBigEndian(std::string& bytes, T value) {
  bytes.resize(bytes.size() + sizeof(T));
  StoreBigEndian(bytes, bytes.size() - sizeof(T), value);
}

}  // namespace base
