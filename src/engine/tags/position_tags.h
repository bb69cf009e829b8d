#pragma once

// The tags that decide where text goes: pages, position, alignment and line spacing.

#include "engine/tags/tag.h"

namespace engine {

void BreakPage(const Tag& tag);

void GoTo(const Tag& tag);
void GoBy(const Tag& tag);

void OpenAlign(const Tag& tag);
void CloseAlign(const Tag& tag);

void FixLinesPerPage(const Tag& tag);
void FixLinesPerInch(const Tag& tag);

}  // namespace engine
