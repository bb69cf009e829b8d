// The mark-up in which a user's annotations are stored in the document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/drawing/settings.h"
#include "engine/layout/page_geometry.h"

namespace previewer {

// A block of text and its looks: what both text dialogs ask for.
struct StyledText {
  std::string text;  // As the user typed it; it may hold tags.
  std::string font_name;
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  engine::Color color = engine::kBlack;
  int rotation = 0;  // Degrees.

  bool operator==(const StyledText&) const = default;
};

enum class ShapeKind : std::uint8_t { kLine, kBox, kOval };

struct ShapeStyle {
  engine::Color color = engine::kBlack;
  int width = 1;  // Points.
  bool filled = false;
};

struct Shape {
  ShapeKind kind = ShapeKind::kLine;
  engine::PagePoint from;
  engine::PagePoint to;
  ShapeStyle style;
};

// The span of a new text block called AutoText<number>, and of one that has been edited. `place`
// is measured from the corner of the printable area.
std::string NewTextSpan(int number, const StyledText& block, engine::PagePoint place);
std::string EditedTextSpan(std::string_view name, const StyledText& block, engine::PagePoint place);

std::string ShapeSpan(const Shape& shape);

// Typed text with entities in place of what would run on into the document behind it: a "{" that
// is never closed, and the marker of inline picture data. UnguardText gives the typed text back.
std::string GuardText(std::string_view typed);
std::string UnguardText(std::string_view stored);

// A length with up to 15 significant digits and never an exponent, which the mark-up cannot read.
std::string InchesText(double inches, char decimal_point = '.');

// Nothing unless the whole text, blanks aside, is one finite number.
std::optional<double> ParseInches(std::string_view text, char decimal_point);

}  // namespace previewer
