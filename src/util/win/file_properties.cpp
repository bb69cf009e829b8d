#include "util/win/file_properties.h"

#include <array>

#include "base/ascii.h"
#include "win32/windows_api.h"

namespace util {
namespace {

struct Attribute {
  char letter;
  DWORD bit;
};

constexpr auto kAttributes = std::to_array<Attribute>({
    {'R', FILE_ATTRIBUTE_READONLY},
    {'H', FILE_ATTRIBUTE_HIDDEN},
    {'S', FILE_ATTRIBUTE_SYSTEM},
    {'A', FILE_ATTRIBUTE_ARCHIVE},
    {'D', FILE_ATTRIBUTE_DIRECTORY},
});

// The long name of the last component of `path`, or `written` when there is no such entry.
std::string LongName(const std::string& path, std::string_view written) {
  // A search would answer for "." and ".." with the name of the folder they lead to.
  if (written.empty() || written == "." || written == "..") return std::string(written);
  WIN32_FIND_DATAA entry{};
  HANDLE search = FindFirstFileA(path.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return std::string(written);
  FindClose(search);
  return entry.cFileName;
}

// The length of "C:" or "\\server\share" at the start of a path.
std::size_t RootLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return 2;
  if (!path.starts_with(R"(\\)")) return 0;
  const std::size_t server_end = path.find('\\', 2);
  if (server_end == std::string_view::npos) return path.size();
  return std::min(path.find('\\', server_end + 1), path.size());
}

}  // namespace

std::string GetFileAttrib(const std::string& path) {
  const DWORD bits = GetFileAttributesA(path.c_str());
  if (bits == INVALID_FILE_ATTRIBUTES) return "error";
  std::string letters;
  for (const auto [letter, bit] : kAttributes) {
    if ((bits & bit) != 0) letters += letter;
  }
  return letters;
}

bool SetFileAttrib(const std::string& path, std::string_view changes) {
  DWORD bits = GetFileAttributesA(path.c_str());
  if (bits == INVALID_FILE_ATTRIBUTES) return false;
  const std::string upper = base::ToUpper(changes);
  for (const auto [letter, bit] : kAttributes) {
    if (bit == FILE_ATTRIBUTE_DIRECTORY) continue;
    if (upper.find({letter, '+'}) != std::string::npos) bits |= bit;
    if (upper.find({letter, '-'}) != std::string::npos) bits &= ~bit;
  }
  bits &= ~DWORD{FILE_ATTRIBUTE_NORMAL};  // Valid only on its own.
  return SetFileAttributesA(path.c_str(), bits != 0 ? bits : FILE_ATTRIBUTE_NORMAL) != 0;
}

std::string lfn2sfn(const std::string& path) {
  std::array<char, MAX_PATH> buffer{};
  const DWORD length = GetShortPathNameA(path.c_str(), buffer.data(), MAX_PATH);
  return length < MAX_PATH ? std::string(buffer.data(), length) : "";
}

std::string Fn2Lfn(const std::string& path) {
  std::size_t start = RootLength(path);
  std::string result = path.substr(0, start);
  while (true) {
    const std::size_t end = path.find_first_of("\\/", start);
    result += LongName(path.substr(0, end), path.substr(start, end - start));
    if (end == std::string::npos) return result;
    result += '\\';
    start = end + 1;
  }
}

}  // namespace util
