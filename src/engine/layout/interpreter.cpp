#include "engine/layout/interpreter.h"

#include <exception>

#include "engine/tags/tag_table.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

constexpr int kStepNewPage = 5;

}  // namespace

void Interpreter::BeginLine() {
  pass_.Span().LineChars = 0;
  text_.BeginLine();
}

void Interpreter::Render(const MarkupLine& line) {
  for (std::size_t i = 0; i < line.size() && !pass_.Over(); ++i) {
    Piece piece = line[i];
    if (!inserted_text_.empty()) piece.run = inserted_text_.append(piece.run);

    // Blanks after a line's last tag are nothing; a line of blanks is a run.
    if (piece.tag.empty() && (piece.run.empty() || (i > 0 && StrIsBlank(piece.run)))) break;
    RenderPiece(piece, {line, i + 1});
  }
  text_.Flush();
}

void Interpreter::RenderPiece(const Piece& piece, const LineRest& rest) {
  if (pass_.state.NewPagePending) {
    pass_.status.StepCode = kStepNewPage;
    text_.BeginBlock();
    pass_.BeginPage();
  }
  if (!piece.run.empty()) text_.Add(piece.run, rest);
  inserted_text_.clear();
  if (piece.tag.empty()) return;

  if (piece.source.hit_mark == HitMark::kBefore) pass_.CountHit();
  if (piece.source.hit_mark == HitMark::kNone) text_.EndRun();
  Dispatch(piece);
  pass_.progress.Advance(0);
}

// Handlers change the span, and may set the target as they like for their own drawing: afterwards
// it is given the span's settings again.
void Interpreter::Dispatch(const Piece& piece) {
  const TagRule* rule = FindTagRule(piece.tag);
  if (rule == nullptr || (rule->scope == TagScope::kDrawnPages && !pass_.Drawing())) return;

  if (rule->step_code != 0) pass_.status.StepCode = rule->step_code;
  try {
    rule->handler({pass_, text_, piece.tag, piece.source, inserted_text_});
  } catch (const std::exception& error) {
    pass_.Report(error.what(), "Error in tRenderer.Render:{" + std::string(rule->family) + "}");
  }
  pass_.Assert();
}

}  // namespace engine
