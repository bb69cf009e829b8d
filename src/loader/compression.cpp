#include "loader/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/scope_guard.h"

namespace loader {
namespace {

constexpr size_t kLengthDigits = 15;
constexpr size_t kStreamHeaderSize = 2;
constexpr size_t kStreamTrailerSize = 4;

const Bytef* AsBytes(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }

std::string Deflate(std::string_view data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string stream(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, AsBytes(data),
               static_cast<uLong>(data.size())) != Z_OK) {
    return "";
  }
  stream.resize(size);
  return stream;
}

// The output grows with what the stream really holds, so a forged length allocates nothing.
std::string Inflate(std::string_view stream, uint64_t expected_size) {
  z_stream state{};
  if (inflateInit(&state) != Z_OK) return "";
  const base::ScopeExit end([&] { inflateEnd(&state); });
  state.next_in = AsBytes(stream);
  state.avail_in = static_cast<uInt>(stream.size());

  std::string data;
  std::array<char, 16384> chunk{};
  int result = Z_OK;
  while (result == Z_OK && data.size() <= expected_size) {
    state.next_out = reinterpret_cast<Bytef*>(chunk.data());
    state.avail_out = chunk.size();
    result = inflate(&state, Z_NO_FLUSH);
    data.append(chunk.data(), chunk.size() - state.avail_out);
  }
  if (result != Z_STREAM_END || data.size() != expected_size) return "";
  return data;
}

std::string GzipHeader(std::string_view name) {
  constexpr char kHasName = 8;
  constexpr char kUnknownSystem = '\xFF';
  std::string header = {'\x1F', '\x8B', Z_DEFLATED, name.empty() ? '\0' : kHasName};
  header += Num2Long(0) + '\0' + kUnknownSystem;  // No time, no extra flags.
  if (!name.empty()) header += std::string(name) + '\0';
  return header;
}

}  // namespace

std::string CompressIt(std::string_view data) {
  const std::string stream = Deflate(data);
  if (stream.empty()) return "";
  return base::PadLeft(std::to_string(data.size()), kLengthDigits, '0') + stream;
}

std::string UnCompressIt(std::string_view compressed) {
  if (compressed.size() <= kLengthDigits) return "";
  const std::optional<int64_t> length =
      base::ParseInt(base::Trim(compressed.substr(0, kLengthDigits)));
  if (!length || *length < 0) return "";
  return Inflate(compressed.substr(kLengthDigits), static_cast<uint64_t>(*length));
}

std::string GZIP(std::string_view data, std::string_view file_name) {
  const std::string stream = Deflate(data);
  if (stream.empty()) return "";
  // A zlib stream is raw deflate data between a header and a checksum.
  return GzipHeader(base::Trim(file_name.substr(0, file_name.find('\0')))) +
         stream.substr(kStreamHeaderSize, stream.size() - kStreamHeaderSize - kStreamTrailerSize) +
         Num2Long(static_cast<uint32_t>(crc32_z(0, AsBytes(data), data.size()))) +
         Num2Long(static_cast<uint32_t>(data.size()));
}

std::optional<std::string> zlib(std::string_view function, std::string_view data) {
  const std::string name = base::ToUpper(function);
  if (name == "COMPRESS" || name == "ZIP") return CompressIt(data);
  if (name == "UNCOMPRESS" || name == "UNZIP") return UnCompressIt(data);
  return std::nullopt;
}

std::string Num2Word(uint16_t number) { return Num2Long(number).substr(0, 2); }

std::string Num2Long(uint32_t number) {
  std::string bytes;
  base::AppendLittleEndian(bytes, number);
  return bytes;
}

uint32_t buf2dword(std::string_view bytes) {
  constexpr size_t kSize = sizeof(uint32_t);
  return base::LoadLittleEndian<uint32_t>(base::PadRight(bytes.substr(0, kSize), kSize, '\0'));
}

}  // namespace loader
