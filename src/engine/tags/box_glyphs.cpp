/*
 * Maps the name of a box-drawing character to the strokes that form it. The table is built at
 * compile time from full lines, half arms that meet in the middle, and pairs of lines for double
 * strokes. BoxGlyph searches it by exact text and returns a view into the table, which lives as
 * long as the program.
 */
#include "engine/tags/box_glyphs.h"

#include <algorithm>
#include <array>

#include "engine/word_table.h"

namespace engine {
namespace {

// A single line runs through the middle of the cell, and a double one to either side of it.
constexpr double kMid = 0.5;
constexpr double kNear = 0.4;
constexpr double kFar = 0.6;

// The defaults span the whole cell. A `from` above `to` draws backwards, as the outline of BOX
// does to run round in one direction.
constexpr CellStroke Across(double y, double from = 0, double to = 1) { return {from, y, to, y}; }
constexpr CellStroke Down(double x, double from = 0, double to = 1) { return {x, from, x, to}; }

constexpr CellStroke kLeftArm = Across(kMid, 0, kMid);
constexpr CellStroke kRightArm = Across(kMid, kMid, 1);
constexpr CellStroke kUpperArm = Down(kMid, 0, kMid);
constexpr CellStroke kLowerArm = Down(kMid, kMid, 1);

class Glyph {
 public:
  constexpr Glyph(std::initializer_list<CellStroke> strokes) : count_(strokes.size()) {
    std::ranges::copy(strokes, strokes_.begin());
  }

  std::span<const CellStroke> strokes() const { return std::span(strokes_).first(count_); }

 private:
  // Six is what BOX needs, the largest entry; a longer list would not compile in the constexpr
  // table.
  std::array<CellStroke, 6> strokes_ = {};
  std::size_t count_;
};

// In #187 the outer line turns at (0.6, 0.4) and the inner one at (0.4, 0.6), so the two never
// cross.
constexpr Word<Glyph> kGlyphs[] = {
    {"#179", {Down(kMid)}},
    {"#196", {Across(kMid)}},
    {"#180", {kLeftArm, Down(kMid)}},
    {"#191", {kLeftArm, kLowerArm}},
    {"#192", {kRightArm, kUpperArm}},
    {"#193", {Across(kMid), kUpperArm}},
    {"#194", {Across(kMid), kLowerArm}},
    {"#195", {kRightArm, Down(kMid)}},
    {"#197", {Across(kMid), Down(kMid)}},
    {"#217", {kLeftArm, kUpperArm}},
    {"#218", {kRightArm, kLowerArm}},
    {"#181", {Across(kNear, 0, kMid), Across(kFar, 0, kMid), Down(kMid)}},
    {"#182", {Across(kMid, 0, kNear), Down(kNear), Down(kFar)}},
    {"#183", {Across(kMid, 0, kFar), Down(kNear, kMid), Down(kFar, kMid)}},
    {"#184", {Across(kNear, 0, kMid), Across(kFar, 0, kMid), Down(kMid, kNear)}},
    {"#185", {Across(kNear, 0, kNear), Across(kFar, 0, kNear), Down(kNear), Down(kFar)}},
    {"#186", {Down(kNear), Down(kFar)}},
    {"#187",
     {Across(kNear, 0, kFar), Across(kFar, 0, kNear), Down(kNear, kFar), Down(kFar, kNear)}},
    {"#188",
     {Across(kNear, 0, kNear), Across(kFar, 0, kFar), Down(kNear, 0, kNear), Down(kFar, 0, kFar)}},
    {"BOX", {{0, 0, 1, 1}, {1, 0, 0, 1}, Across(0), Down(1), Across(1, 1, 0), Down(0, 1, 0)}},
};

}  // namespace

std::span<const CellStroke> BoxGlyph(std::string_view name) {
  const auto* glyph = std::ranges::find(kGlyphs, name, &Word<Glyph>::text);
  if (glyph == std::end(kGlyphs)) return {};
  return glyph->value.strokes();
}

}  // namespace engine
