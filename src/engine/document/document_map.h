#pragma once

// Where things stand in the bytes of a document, for code that rewrites it. Both functions read
// the text exactly as a rendering pass does.

#include <string_view>
#include <vector>

#include "engine/document/byte_range.h"

namespace engine {

// Every tag, from its "{" through its "}", in order. A tag may span lines, and an image tag
// includes its inline data, so nothing inside picture bytes is ever taken for a tag.
std::vector<ByteRange> FindTags(std::string_view document);

// The raw bytes of every inline picture, in order. No edit may change them.
std::vector<ByteRange> FindInlineData(std::string_view document);

}  // namespace engine
