#pragma once

#include <cstddef>
#include <vector>

#include "engine/layout/span.h"

namespace engine {

// The open spans, from the root span, which covers the printable page, to the current one.
class SpanStack {
 public:
  static constexpr std::size_t kLimit = 20;

  tSpan& Current() { return spans_.back(); }
  const tSpan& Current() const { return spans_.back(); }
  const tSpan& Root() const { return spans_.front(); }

  // The depth of the current span; the root span's is 1.
  std::size_t SpanIndex() const { return spans_.size(); }

  // The span around the current one. Throws at the root.
  const tSpan& Enclosing() const;

  // Opens a span that starts as a copy of the current one. Throws when kLimit are open.
  void Open();

  // Closes the current span, unless the closer belongs to one that could not be opened. Returns
  // false when it belongs to none at all.
  bool Close();

 private:
  std::vector<tSpan> spans_ = std::vector<tSpan>(1);
  std::size_t refused_ = 0;
};

}  // namespace engine
