// Finding a user's annotations in the text of a document, and taking them out again. Nothing here
// reads or changes the bytes of inline pictures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/page_geometry.h"
#include "previewer/model/annotation_markup.h"

namespace previewer {

// One AutoText or AUTOSHAPE span.
struct tAddTextSpanCollectionItem {
  std::string name;
  std::string kind;     // AUTOTEXT, LINE, OVAL or RECT.
  size_t position = 0;  // Of its "{SPAN", counted from 0.

  // A shape has its kind as the text, its pen width as the size, and no font.
  StyledText block;
  engine::PagePoint place;  // Where a shape begins.
  engine::PagePoint end;    // Shapes only.
  bool filled = false;      // Shapes only.

  bool IsText() const { return kind == "AUTOTEXT"; }

  // The text, cut short for a list.
  std::string Caption() const;
};

struct tAddTextSpanCollection {
  std::vector<tAddTextSpanCollectionItem> Items;  // In the order of the document.
  int errors = 0;                                 // Spans that could not be read in full.
};

tAddTextSpanCollection FindAnnotationSpans(std::string_view document,
                                           const engine::PageGeometry& page);

// Writes the names of the span tags in capitals, which moves nothing.
void CapitalizeSpanTags(std::string& document);

// Removes the span at `position` through its closing tag. False, with nothing changed, when it has
// none, or when there is a picture's data on the way to it.
bool DeleteSpanFromStr(std::string& document, size_t position);

// The document with page tags in place of its form feeds, laid out as before.
std::string WithPageTags(std::string_view document);

}  // namespace previewer
