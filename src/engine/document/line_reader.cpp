/*
 * Splits a document into physical lines, taking the bytes before a line end chunk by chunk and
 * then the ending itself as a separate step.
 */
#include "engine/document/line_reader.h"

#include "engine/text/byte_search.h"

namespace engine {
namespace {

constexpr std::size_t kLongestLine = std::size_t{1024} * 1024;

// The next bytes that belong to the current line; none at its end.
std::string_view TakeLineBytes(ByteReader& reader) {
  const std::string_view ahead = reader.Ahead();
  const auto bytes = ahead.substr(0, LengthBefore(ahead, [](char c) { return IsLineEnd(c); }));
  reader.Skip(bytes.size());
  return bytes;
}

}  // namespace

LineEnding ReadLineEnding(ByteReader& reader) {
  LineEnding ending;
  // Two at most, so LF LF LF is one ending and then an empty line that ends at the third LF.
  for (int count = 0; count < 2 && !reader.AtEnd(); ++count) {
    const char c = reader.Ahead().front();
    if (!IsLineEnd(c)) break;
    ending.line_feed |= c == '\n';
    ending.form_feed |= c == '\f';
    ending.carriage_return |= c == '\r';
    reader.Skip(1);
  }
  return ending;
}

void SkipToLineEnding(ByteReader& reader) {
  while (!TakeLineBytes(reader).empty()) {
  }
}

LineEnding GetLn(ByteReader& reader, std::string& line) {
  line.clear();
  // Tested before a chunk is added, so a part can pass the limit by less than one chunk.
  while (line.size() < kLongestLine) {
    const std::string_view bytes = TakeLineBytes(reader);
    if (bytes.empty()) break;
    line += bytes;
  }
  return ReadLineEnding(reader);
}

}  // namespace engine
