#pragma once

#include <string>

#include "engine/document/markup_line.h"
#include "engine/layout/pass.h"
#include "engine/layout/text_layout.h"

namespace engine {

// Carries out the runs and tags of a line, and begins a pending page when they need one.
class Interpreter {
 public:
  explicit Interpreter(Pass& pass) : pass_(pass), text_(pass) {}

  void BeginLine();

  // Takes a line, or one portion of a huge line. Returns early when the pass is over. A tag that
  // fails is reported, and the line goes on.
  void Render(const MarkupLine& line);

 private:
  void RenderPiece(const Piece& piece, const LineRest& rest);
  void Dispatch(const Piece& piece);

  Pass& pass_;
  TextLayout text_;

  // What the last tag put in front of the next run.
  std::string inserted_text_;
};

}  // namespace engine
