#pragma once

#include <cstdint>

#include "engine/document/line_tokenizer.h"
#include "engine/layout/checkpoints.h"
#include "engine/layout/interpreter.h"
#include "engine/layout/pass.h"

namespace engine {

// One pass over a document: feeds it to the interpreter line by line, moves to the next line as
// each ending says, and ends a page when a paginated span is full.
class PageLoop {
 public:
  // With `checkpoints` the pass starts at the last one before its range, and adds to them.
  PageLoop(const PassPlan& plan, ByteReader& document, Checkpoints* checkpoints = nullptr);

  // Runs to the end of the document or of the range; false when it was stopped. Throws
  // DocumentReadError, and whatever the target throws for a run of text or a new page.
  bool Run();

  // After Run: the offset at which inserted mark-up would come last on the last page reached.
  std::uint64_t PageEndOffset() const { return pass_.state.PageEndOffset; }

 private:
  void ResetSpans();
  void ResumeFromCheckpoint();
  void FeedLine();
  void RenderLine();

  Pass pass_;
  Checkpoints* checkpoints_;
  LineTokenizer tokenizer_;
  Interpreter interpreter_;
  MarkupLine line_;
};

}  // namespace engine
