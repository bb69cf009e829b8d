#pragma once

// The tags that open and close spans. A new span starts as a copy of the current one, and whatever
// changes inside it ends with it. Any closer closes any span.

#include "engine/tags/tag.h"

namespace engine {

void OpenSpan(const Tag& tag);

// A header or a footer is drawn once, where it stands; REPEAT is accepted and has no effect.
void OpenHeader(const Tag& tag);
void OpenFooter(const Tag& tag);

// {INIT ...}: a span's attributes, for the span that is already open.
void SetUpCurrentSpan(const Tag& tag);

void CloseSpan(const Tag& tag);

}  // namespace engine
