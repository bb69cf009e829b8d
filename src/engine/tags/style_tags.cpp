/*
 * Opens and closes pens and fonts on stacks that the current span keeps. An opener pushes first
 * and then hands each attribute to a setter, so the changes belong to the new entry and the
 * matching closer ends them together. The two face tags push nothing and so need no closer.
 */
#include "engine/tags/style_tags.h"

namespace engine {

void OpenPen(const Tag& tag) {
  tag.Span().PushPen();
  SetPenColor(tag.pass, tag.Attr(kColorNames));
  SetPenMode(tag.pass, tag.Attr("MODE"));
  SetPenStyle(tag.pass, tag.Attr("STYLE"));
  SetFillColor(tag.pass, tag.Attr("FILLCOLOR;FILLCOLOUR"));
  SetFillStyle(tag.pass, tag.Attr("FILLSTYLE"));
  SetPenWidth(tag.pass, tag.Attr("WIDTH"));
}

void ClosePen(const Tag& tag) { tag.Span().PopPen(); }

void OpenFont(const Tag& tag) {
  if (tag.source.hit_mark == HitMark::kBefore) {
    tag.Span().FontStack.PushBeyondLimit();
  } else {
    tag.Span().PushFont();
  }
  SetFontName(tag.pass, tag.Attr("NAME"));
  // Count reads SIZE=12PT as 12 and a missing or wordy SIZE as 0, which leaves the size alone.
  if (const int size = tag.Count("SIZE"); size > 0) SetFontSize(tag.pass, size);
  SetFontColor(tag.pass, tag.Attr(kColorNames));
  SetBackColor(tag.pass, tag.Attr(kBackColorNames));
  SetBackStyle(tag.pass, tag.Attr("BACKSTYLE;BKSTYLE;BGSTYLE"));
  SetFontRotation(tag.pass, tag.Attr("ROTATION;ROTATE;ESCAPEMENT;ESCAPE;ESC;DIR;DIRECTION"));
}

void CloseFont(const Tag& tag) { tag.Span().PopFont(); }

void UseFixedFace(const Tag& tag) { UseFace(tag.pass, tag.pass.options.FixedFontName); }

void UseProportionalFace(const Tag& tag) { UseFace(tag.pass, tag.pass.options.PropFontName); }

}  // namespace engine
