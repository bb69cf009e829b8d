// The changes that annotating makes to the renderer's document. Each replaces the file in one step
// or not at all, and reports a failure through the renderer's host. No pass may be running.
#pragma once

#include <cstddef>

#include "engine/file_editor.h"
#include "previewer/model/annotation_markup.h"
#include "previewer/model/annotation_spans.h"

namespace previewer {

// Blank text adds nothing. `place` is measured from the corner of the printable area.
void AddTextToPage(engine::tRenderer& renderer, int page, const StyledText& block,
                   engine::PagePoint place);

void AddShapeToPage(engine::tRenderer& renderer, int page, const Shape& shape);

// The annotations that are in the document already. After every change it reads the file again.
class AnnotationEditor {
 public:
  explicit AnnotationEditor(engine::tRenderer& renderer);

  const tAddTextSpanCollection& spans() const { return spans_; }

  // `index` counts in spans(). A span that DeleteSpanFromStr refuses stays as it is.
  void Delete(size_t index);
  void Rewrite(size_t index, StyledText block, engine::PagePoint place);

 private:
  void LoadAutoTextSpans();
  void Replace(size_t position, std::string_view replacement);

  engine::tRenderer& renderer_;
  engine::tFileEditor editor_;
  tAddTextSpanCollection spans_;
};

}  // namespace previewer
