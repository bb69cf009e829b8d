#pragma once

#include <cstdint>

#include "engine/layout/span_stack.h"

namespace engine {

// Everything that one line of a document hands on to the next. With a copy of it and the offset of
// that line, a later pass can carry on from there.
struct tRenderState {
  SpanStack Spans;

  int RenderPage = 1;

  // The number that page fields show; a field can restart it.
  int ShownPageNo = 1;

  // A page has ended. The next begins only when there is a run or a tag to put on it.
  bool NewPagePending = false;

  // Where mark-up could be inserted so as to come last on the current page, as far as it is read.
  std::uint64_t PageEndOffset = 0;
};

}  // namespace engine
