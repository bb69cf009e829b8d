/*
 * Keeps opening and closing tags paired even past the limit, by counting the refused openings.
 */
#include "engine/layout/span_stack.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

const tSpan& SpanStack::Enclosing() const {
  if (SpanIndex() == 1) throw std::runtime_error("RELATIVE and HERE need an enclosing span.");
  return spans_[spans_.size() - 2];
}

void SpanStack::Open() {
  if (SpanIndex() == kLimit) {
    ++refused_;
    throw std::runtime_error("No more than " + std::to_string(kLimit) + " spans can be open.");
  }
  tSpan span;
  span.Assign(Current());
  spans_.push_back(std::move(span));
}

bool SpanStack::Close() {
  if (SpanIndex() == 1) return false;
  // After a 21st Open has failed, the next Close only takes the count back to 0 and leaves all 20
  // spans open.
  if (refused_ > 0) {
    --refused_;
  } else {
    spans_.pop_back();
  }
  return true;
}

}  // namespace engine
