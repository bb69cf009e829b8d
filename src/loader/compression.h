// Compression of texts, offered to the application. Every failure gives the empty text.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loader {

// The length of `data` as 15 decimal digits, then `data` as a zlib stream.
std::string CompressIt(std::string_view data);

// The inverse of CompressIt. The stated length is checked against the stream, never relied on.
std::string UnCompressIt(std::string_view compressed);

// `data` as a gzip member, which carries `file_name` unless that is blank.
std::string GZIP(std::string_view data, std::string_view file_name = "");

// CompressIt for the function names "COMPRESS" and "ZIP", UnCompressIt for "UNCOMPRESS" and "UNZIP"
// (any case); nothing for another name.
std::optional<std::string> zlib(std::string_view function, std::string_view data);

// Numbers to and from bytes, least significant first. Missing bytes count 0.
std::string Num2Word(uint16_t number);
std::string Num2Long(uint32_t number);
uint32_t buf2dword(std::string_view bytes);

}  // namespace loader
