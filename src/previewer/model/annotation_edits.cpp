#include "previewer/model/annotation_edits.h"

#include <limits>

#include "engine/renderer.h"
#include "engine/text/str_funcs.h"

namespace previewer {

void AddTextToPage(engine::tRenderer& renderer, int page, const StyledText& block,
                   engine::PagePoint place) {
  if (engine::StrIsBlank(block.text)) return;
  const std::string span = NewTextSpan(renderer.NextAutoTextNo, block, place);
  if (renderer.NextAutoTextNo < std::numeric_limits<int>::max()) ++renderer.NextAutoTextNo;

  engine::tFileEditor editor(renderer);
  if (!editor.LoadText("Error Adding Text")) return;
  editor.DocText = WithPageTags(editor.DocText);
  editor.InsertTextAtPage(span, page);
  editor.SaveText();
}

void AddShapeToPage(engine::tRenderer& renderer, int page, const Shape& shape) {
  engine::tFileEditor editor(renderer);
  if (!editor.LoadText()) return;
  editor.InsertTextAtPage(ShapeSpan(shape), page);
  editor.SaveText();
}

AnnotationEditor::AnnotationEditor(engine::tRenderer& renderer)
    : renderer_(renderer), editor_(renderer) {
  LoadAutoTextSpans();
}

void AnnotationEditor::Delete(size_t index) { Replace(spans_.Items.at(index).position, ""); }

void AnnotationEditor::Rewrite(size_t index, StyledText block, engine::PagePoint place) {
  const tAddTextSpanCollectionItem& item = spans_.Items.at(index);
  block.text = std::string(engine::StrTrim(block.text));
  Replace(item.position, EditedTextSpan(item.name, block, place));
}

void AnnotationEditor::LoadAutoTextSpans() {
  spans_ = {};
  if (!editor_.LoadText()) return;
  CapitalizeSpanTags(editor_.DocText);
  spans_ = FindAnnotationSpans(editor_.DocText, renderer_);
}

void AnnotationEditor::Replace(size_t position, std::string_view replacement) {
  if (!DeleteSpanFromStr(editor_.DocText, position)) return;
  editor_.DocText.insert(position, replacement);
  editor_.SaveText();
  LoadAutoTextSpans();
}

}  // namespace previewer
