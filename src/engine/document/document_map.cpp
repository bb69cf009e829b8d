/*
 * Tokenizes a whole document and keeps, for its tags, one of the two byte ranges in their
 * TagSource, picked by a pointer to member.
 */
#include "engine/document/document_map.h"

#include "engine/document/line_tokenizer.h"
#include "engine/drawing/run_state.h"

namespace engine {
namespace {

std::vector<ByteRange> Collect(std::string_view document, ByteRange TagSource::* part) {
  ByteReader reader(document);
  LineTokenizer tokenizer(reader, BoxCharsAsLines);
  MarkupLine line;
  std::vector<ByteRange> ranges;
  while (!reader.AtEnd()) {
    tokenizer.Read(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
      const ByteRange range = line[i].source.*part;
      // Pieces without a tag, page tags made from form feeds and tags without inline data have an
      // empty range here.
      if (range.size > 0) ranges.push_back(range);
    }
  }
  return ranges;
}

}  // namespace

std::vector<ByteRange> FindTags(std::string_view document) {
  return Collect(document, &TagSource::bytes);
}

std::vector<ByteRange> FindInlineData(std::string_view document) {
  return Collect(document, &TagSource::data);
}

}  // namespace engine
