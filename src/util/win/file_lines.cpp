#include "util/win/file_lines.h"

#include "win32/windows_api.h"

namespace util {
namespace {

constexpr DWORD kChunkSize = 8000;

std::string Read(HANDLE file, DWORD count) {
  std::string bytes(count, '\0');
  if (!ReadFile(file, bytes.data(), count, &count, nullptr)) count = 0;
  bytes.resize(count);
  return bytes;
}

void StepBack(HANDLE file, std::size_t count) {
  const LARGE_INTEGER distance{.QuadPart = -static_cast<LONGLONG>(count)};
  SetFilePointerEx(file, distance, nullptr, FILE_CURRENT);
}

}  // namespace

std::string fGetLongS(std::int32_t file_handle) {
  HANDLE file = LongToHandle(file_handle);
  std::string line;
  for (auto chunk = Read(file, kChunkSize); !chunk.empty(); chunk = Read(file, kChunkSize)) {
    const std::size_t end = chunk.find_first_of("\r\n");
    line.append(chunk, 0, end);
    if (end == std::string::npos) continue;

    chunk += Read(file, 1);  // The LF of a CR LF may lie just beyond the chunk.
    const std::size_t line_end_size = chunk.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    StepBack(file, chunk.size() - end - line_end_size);
    break;
  }
  return line;
}

}  // namespace util
