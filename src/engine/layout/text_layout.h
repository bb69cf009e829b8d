#pragma once

#include <cstddef>
#include <string_view>

#include "engine/document/markup_line.h"
#include "engine/layout/pass.h"
#include "engine/layout/right_block.h"

namespace engine {

// The pieces of a line that are still to come.
struct LineRest {
  const MarkupLine& line;
  std::size_t first;
};

// Puts runs of text at the current span's position, by its alignment. Runs are never wrapped.
//
// Centred and right-aligned runs form blocks that are aligned as one. A block begins with a line
// and after every alignment or span tag.
class TextLayout {
 public:
  explicit TextLayout(Pass& pass) : pass_(pass), right_block_(pass) {}

  void BeginLine();

  // `run` is not empty, and may hold entities.
  void Add(std::string_view run, const LineRest& rest);

  // Both must be called before the span or its position changes. After AlignAtPosition, and for the
  // rest of the line, each centred run is centred on the position by itself.
  void BeginBlock();
  void AlignAtPosition();

  // Called at each of the document's own tags, as opposed to those that only mark a hit in a run.
  void EndRun() { AlignBlockStart = AlignBlockStart || !AlignWholeLine; }

  // Paints what has been held back.
  void Flush() { right_block_.Finish(); }

  // False once a tag has moved the position on this line.
  bool AlignWholeLine = true;

  // The next centred run begins a block.
  bool AlignBlockStart = true;

 private:
  void Place(std::string_view text, const LineRest& rest);
  std::string_view Center(std::string_view text, const LineRest& rest);

  Pass& pass_;
  RightBlock right_block_;
};

}  // namespace engine
