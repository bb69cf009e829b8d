#pragma once

// The physical lines of a document. A line ends at LF, FF or CR, and a second of these right after
// the first belongs to the same ending: CR LF is one ending, and so is LF LF.

#include <string>
#include <string_view>

#include "engine/document/byte_reader.h"

namespace engine {

constexpr bool IsLineEnd(char c) { return c >= '\n' && c <= '\r' && c != '\v'; }

// What a line's ending asks for; nothing, for a last line that has none.
struct LineEnding {
  bool line_feed = false;
  bool form_feed = false;
  bool carriage_return = false;

  bool empty() const { return !line_feed && !form_feed && !carriage_return; }
  bool operator==(const LineEnding&) const = default;
};

// Reads the ending at the reader's position, if there is one.
LineEnding ReadLineEnding(ByteReader& reader);

// Moves the reader on to the end of its line.
void SkipToLineEnding(ByteReader& reader);

// Reads the next line into `line` and returns its ending. A line of more than a megabyte comes in
// parts, all but the last without an ending.
LineEnding GetLn(ByteReader& reader, std::string& line);

}  // namespace engine
