#pragma once

// The tags that the engine adds to a line before interpreting it. Only runs of text are looked at,
// so the document's own tags and pictures are never disturbed.

#include <string_view>

#include "engine/document/markup_line.h"

namespace engine {

// Shows every occurrence of `search` black on cyan, and puts a band behind a line that has any.
void MarkSearchHits(MarkupLine& line, std::string_view search, bool match_case);

// Replaces every box-drawing character by the field that draws it with the pen.
void ConvertBoxChars(MarkupLine& line);

}  // namespace engine
