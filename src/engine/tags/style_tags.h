#pragma once

// The tags that change how text and shapes look.

#include "engine/tags/setters.h"
#include "engine/tags/tag.h"

namespace engine {

void OpenPen(const Tag& tag);
void ClosePen(const Tag& tag);

void OpenFont(const Tag& tag);
void CloseFont(const Tag& tag);

void UseFixedFace(const Tag& tag);
void UseProportionalFace(const Tag& tag);

template <int RenderOptions::* kSize>
void UsePitch(const Tag& tag) {
  SetFontSize(tag.pass, tag.pass.options.*kSize);
}

// Styles nest: one lasts until as many closers as openers have come, in whatever order.
template <int tSpan::* kLevel, bool FontStyle::* kStyle>
void OpenStyle(const Tag& tag) {
  tSpan& span = tag.Span();
  if (++(span.*kLevel) > 0) span.Font().Style.*kStyle = true;
}

template <int tSpan::* kLevel, bool FontStyle::* kStyle>
void CloseStyle(const Tag& tag) {
  tSpan& span = tag.Span();
  if (--(span.*kLevel) < 1) span.Font().Style.*kStyle = false;
}

// Superscript and subscript move the baseline and leave the font alone.
template <int tSpan::* kLevel, int kChange>
void ShiftLevel(const Tag& tag) {
  tag.Span().*kLevel += kChange;
}

}  // namespace engine
