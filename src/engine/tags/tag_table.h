#pragma once

#include <string_view>

#include "engine/tags/tag.h"

namespace engine {

// A tag that leaves nothing but paint behind is skipped on pages that are not drawn.
enum class TagScope { kAllPages, kDrawnPages };

struct TagRule {
  // The rule is for every tag that begins with this; with a "}", that is one tag only.
  std::string_view start;

  // Throws to report a fault of the document. What it changed before stays changed.
  void (*handler)(const Tag&);

  // The name under which a failure is reported.
  std::string_view family;

  TagScope scope = TagScope::kAllPages;

  // For PassStatus::StepCode, unless it is 0.
  int step_code = 0;
};

// The rule for an upper-cased tag; null for a tag that does nothing.
const TagRule* FindTagRule(std::string_view tag);

}  // namespace engine
