/*
 * Converts in two calls: the first, without a buffer, returns the length needed, and the second
 * fills a string of that length.
 */
#include "win32/text.h"

#include "win32/windows_api.h"

namespace win32 {

std::wstring Widen(std::string_view text) {
  // The length is passed explicitly, so the view needs no terminator and none is counted in the
  // result.
  const auto convert = [source = text.data(), size = text.size()](wchar_t* out, size_t room) {
    return MultiByteToWideChar(CP_ACP, 0, source, size, out, room);
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), wide.size());
  return wide;
}

std::string Narrow(std::wstring_view text) {
  const auto convert = [source = text.data(), size = text.size()](char* out, size_t room) {
    return WideCharToMultiByte(CP_ACP, 0, source, size, out, room, nullptr, nullptr);
  };
  std::string narrow(convert(nullptr, 0), '\0');
  convert(narrow.data(), narrow.size());
  return narrow;
}

}  // namespace win32
