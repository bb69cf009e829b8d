// Finds, deletes and rewrites the annotations of an arbitrary document, and adds arbitrary text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/document/document_map.h"
#include "previewer/model/annotation_spans.h"

namespace {

// Unlike assert, this still checks when NDEBUG is defined, and the abort is what the fuzzer
// records as a failure.
void Require(bool condition) {
  if (!condition) std::abort();
}

// The results are views into the document, so it must outlive them unchanged.
std::vector<std::string_view> Pictures(std::string_view document) {
  std::vector<std::string_view> pictures;
  for (const engine::ByteRange& data : engine::FindInlineData(document)) {
    pictures.push_back(document.substr(data.offset, data.size));
  }
  return pictures;
}

// Whether the bytes of each picture are in `changed`, in their order.
bool KeepsPictures(std::string_view document, std::string_view changed) {
  size_t position = 0;
  for (const std::string_view picture : Pictures(document)) {
    position = changed.find(picture, position);
    if (position == std::string_view::npos) return false;
    // Moving past each match keeps the order and stops two equal pictures from being satisfied by
    // the same bytes.
    position += picture.size();
  }
  return true;
}

void EditSpans(std::string_view input) {
  std::string document(input);
  // This has to come first, because the check on each item below expects {SPAN in capitals.
  previewer::CapitalizeSpanTags(document);
  Require(Pictures(document) == Pictures(input));

  const engine::PageGeometry page{.PageWidthIn = 8, .PageHeightIn = 10, .PpiX = 96, .PpiY = 96};
  for (const auto& item : previewer::FindAnnotationSpans(document, page).Items) {
    Require(document.compare(item.position, 5, "{SPAN") == 0);
    // Positions refer to the unedited document, so each item gets a fresh copy; editing one text
    // throughout would shift the later ones.
    std::string changed = document;
    if (!previewer::DeleteSpanFromStr(changed, item.position)) continue;
    // The span is rebuilt from its parsed parts where the old one stood, and no picture around it
    // may suffer.
    changed.insert(item.position, previewer::EditedTextSpan(item.name, item.block, item.place));
    Require(KeepsPictures(document, changed));
  }
}

// Whatever is typed, the span's closing tag remains a tag of its own.
void AddText(std::string_view typed) {
  constexpr std::string_view kCloser = "{/SPAN}";
  const std::string span = previewer::NewTextSpan(1, {.text = std::string(typed)}, {});
  // The last tag must be exactly the final seven bytes. An unclosed brace in the typed text would
  // otherwise swallow the closer.
  Require(engine::FindTags(span).back() ==
          engine::ByteRange{span.size() - kCloser.size(), kCloser.size()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  EditSpans(input);
  Require(KeepsPictures(input, previewer::WithPageTags(input)));
  // The typed text is limited to one line and 120 bytes; without a line break or form feed the
  // whole input is considered.
  AddText(input.substr(0, input.find_first_of("\r\n\f")).substr(0, 120));
  return 0;
}
