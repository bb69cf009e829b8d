#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/drawing/settings.h"
#include "engine/layout/bounded_stack.h"
#include "engine/layout/page_geometry.h"

namespace engine {

class TRenderingCanvas;

// kOther is any word but the three: it has no origin, and text does not move the position.
enum class Alignment : std::uint8_t { kLeft, kCenter, kRight, kOther };

// Reads an upper-case word.
Alignment ParseAlignment(std::string_view word);

struct tFontInfo {
  double LineHeight = 0;
  std::string Name;
  int Size = 0;  // Points, zoom included.
  FontStyle Style;
  engine::Color Color = kBlack;
  engine::Color BackColor = kWhite;
  BrushStyle BackStyle = BrushStyle::kClear;
  double Escapement = 0;  // Radians.

  void ApplyTo(FontSettings& font) const;
};

struct tPenInfo {
  Color PenColor = kBlack;
  engine::PenMode PenMode = engine::PenMode::kCopy;
  engine::PenStyle PenStyle = engine::PenStyle::kInsideFrame;
  int PenWidth = 2;  // As written in the mark-up, before zoom.
  Color BrushColor = kWhite;
  engine::BrushStyle BrushStyle = engine::BrushStyle::kClear;
};

// A pen's width on the target. A hairline stays one at every zoom.
int ScalePenWidth(int width, double scale);

// A region of the page in which text is laid out line by line, with the font, pen and alignment in
// force there. It is a plain value: the target learns of changes through Assert. Lengths are
// inches.
class tSpan : public PageBox {
 public:
  // Takes over the rectangle, position and current settings of the span around this one. The
  // nesting counts and the font's own angle start afresh.
  void Assign(const tSpan& enclosing);

  // Gives the target the current font, pen and brush.
  void Assert(TRenderingCanvas& canvas, double scale) const;

  void SetBox(const PageBox& box) { PageBox::operator=(box); }
  void SetSpanFromPage(const PageGeometry& page) { SetBox(page.PrintableBox()); }
  PagePoint Position() const { return {Left + X, Top + Y}; }

  // A span's first line, and a page's, lies one line height below its top.
  double Baseline() const { return Y == 0 ? LineHeight : Y; }
  void EnterLine() { Y = Baseline(); }

  // Sets the height of lines for as long as the current font entry lasts.
  void SetLineHeight(double height);

  // Fixes the height of lines, so that fonts no longer change it. `count` is above 0.
  void SetLinesPerPage(int count, double page_height);
  void SetLinesPerInch(int count);

  tFontInfo& Font() { return FontStack.Top(); }
  const tFontInfo& Font() const { return FontStack.Top(); }
  void PushFont() { FontStack.Push(); }
  void PopFont();

  tPenInfo& Pen() { return PenStack.Top(); }
  const tPenInfo& Pen() const { return PenStack.Top(); }
  void PushPen() { PenStack.Push(); }
  void PopPen() { PenStack.Pop(); }

  // Setting and popping an alignment moves X to its origin: the left edge, middle or right edge.
  Alignment GetAlign() const { return AlignStack.Top(); }
  void SetAlign(Alignment alignment);
  void PushAlign() { AlignStack.PushDroppingBottom(); }
  void PopAlign();
  void ReturnToOrigin();

  // The writing position, from Left and Top. The lower edge of a text's cell lies at Y.
  double X = 0;
  double Y = 0;

  double LineHeight = 0;
  int LinesPerPage = 0;  // 0 when not fixed.
  int LinesPerInch = 0;

  // The characters on the current line so far; box-drawing cells sit on that grid.
  std::int64_t LineChars = 0;

  bool Clip = false;
  bool Paginate = false;
  double Rotation = 0;  // Radians, added to the font's angle.

  // Opening tags less closing tags.
  int SuperLevel = 0;
  int SubLevel = 0;
  int BoldLevel = 0;
  int ItalicLevel = 0;
  int UnderlineLevel = 0;
  int StrikeLevel = 0;

  BoundedStack<Alignment, 20> AlignStack;
  BoundedStack<tFontInfo, 50> FontStack;
  BoundedStack<tPenInfo, 20> PenStack;
};

}  // namespace engine
