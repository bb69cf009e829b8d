#pragma once

// The tags that change the face, size, style and colours of text.

#include <string_view>

#include "engine/tags/tag.h"

namespace engine {

// Both change the current font entry, and the line height with it unless that is fixed. A face that
// is blank or that the printer does not have changes nothing.
void SetFontName(Pass& pass, std::string_view name);
void SetFontSize(Pass& pass, int points);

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
