/*
 * Converts a document file in two stages: ConvertFormFeeds decides whether the file needs it and
 * does the reading and writing, and WithPageTags builds the new text in memory. Picture bytes are
 * copied verbatim, since a byte equal to a form feed may be part of their data.
 */
#include "previewer/model/form_feeds.h"

#include <string>
#include <string_view>

#include "base/ascii.h"
#include "base/whole_file.h"
#include "engine/document/document_map.h"

namespace previewer {
namespace {

constexpr std::uint64_t kLargestUnconvertedSize = 64'000;

std::string WithPageTags(std::string_view document) {
  std::string converted;
  size_t done = 0;
  const auto convert_up_to = [&](size_t end) {
    converted += base::ReplaceAll(document.substr(done, end - done), "\f", "{PAGE}");
  };
  // The ranges must come in ascending order without overlap, because `done` marks where the next
  // stretch of text begins.
  for (const engine::ByteRange& picture : engine::FindInlineData(document)) {
    const auto start = static_cast<size_t>(picture.offset);
    convert_up_to(start);
    done = static_cast<size_t>(picture.End());
    converted += document.substr(start, done - start);
  }
  convert_up_to(document.size());
  return converted;
}

}  // namespace

void ConvertFormFeeds(engine::tRenderer& renderer) {
  // Exactly 64,000 bytes still counts as small. A small document leaves the flag unset, so a
  // larger one can be converted later.
  if (renderer.FormFeedsConverted || renderer.DocFileSize <= kLargestUnconvertedSize) return;
  renderer.FormFeedsConverted = true;

  const std::string document = base::ReadWholeFile(renderer.DocFileName);
  const std::string converted = WithPageTags(document);
  if (converted != document) {
    base::ReplaceWholeFile(renderer.DocFileName, converted, "QM_TRANS.TMP");
  }
}

}  // namespace previewer
