#pragma once

#include <cstdint>
#include <string>

// Questions about data files, asked without opening them as tables. None of them throws.
namespace util {

// Whether a file matches; the name may hold "*" and "?".
bool Exist(const std::string& skeleton);

// -1 when the file is missing or cannot be opened.
std::int64_t FileSize(const std::string& path);

// The total size of the files that match.
std::int64_t GetFileSize(const std::string& mask);

// True when the system deleted the file.
bool SafeDel(const std::string& path);

// Whether the file begins with the version byte of a table.
bool IsDBF(const std::string& path);

// 1 when the table's header says that a structural index belongs to it, else 0. -1 when the file
// cannot be opened for writing.
int HasCDX(const std::string& path);

// Makes the table forget its structural index, which must not be in use meanwhile: 0, or -1 when
// the file cannot be opened or written.
int RemCDX(const std::string& path);

}  // namespace util
