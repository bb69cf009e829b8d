/*
 * Checks how lengths, points and angles written as text turn into numbers, using tables of input
 * and expected result. Lengths and points are read against one shared page whose resolution, size
 * and edges differ by axis, so a mixed-up axis shows. Angles need no page and come back in
 * radians.
 */
#include "engine/tags/measures.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

const PageGeometry kPage = {.PageWidthIn = 8, .PageHeightIn = 10, .PpiX = 100, .PpiY = 200};
const Measures kMeasures(kPage, {1, 2, 7, 6}, {0.5, 0.5, 7.5, 9.5});

TEST(MeasuresTest, Lengths) {
  // POINT counts pixels, 50/100 across and 50/200 down, while PT and POINTS are 1/72 inch. An
  // unknown unit such as MM leaves the bare number.
  const std::tuple<const char*, double, double> cases[] = {
      {"1.5", 1.5, 1.5}, {"+.5\"", 0.5, 0.5}, {"-2.IN", -2, -2},      {"2.54cm", 1, 1},
      {"72PT", 1, 1},    {"72POINTS", 1, 1},  {"50POINT", 0.5, 0.25}, {"10MM", 10, 10},
      {"5 CM", 5, 5},    {"50%", 3, 2},       {"50%%", 3.5, 4.5},     {"50%%A", 4, 5},
      {"", 0, 0},        {"-", 0, 0},         {"1.2.3", 0, 0},        {" 1", 0, 0},
      {"1E3", 1, 1},     {"BOTT", 6, 6},      {"BOT", 0, 0},          {"LEFT", 1, 1},
  };
  for (const auto& [text, across, down] : cases) {
    EXPECT_NEAR(kMeasures.ParseMeasure(text, Axis::kX), across, 1e-12) << text;
    EXPECT_NEAR(kMeasures.ParseMeasure(text, Axis::kY), down, 1e-12) << text;
  }
}

TEST(MeasuresTest, Points) {
  // Relative points start at the first rectangle's corner: 1+1 across and 2+2 down. A part that is
  // absent keeps the default, -1 or -2.
  const std::tuple<const char*, bool, double, double> cases[] = {
      {"1in, 50%", false, 2, 4},     {"1,2", true, 1, 2},       {"right,bot", false, 7, 6},
      {"RIGHT,BOTTOM", true, 8, 10}, {"TOP,LEFT", false, 1, 2}, {"TOP,3", true, -1, 3},
      {",2", true, -1, 2},           {"2", true, -1, -2},
  };
  for (const auto& [text, absolute, x, y] : cases) {
    const PagePoint point = kMeasures.ParsePoint({-1, -2}, text, absolute);
    EXPECT_EQ(std::pair(point.x, point.y), std::pair(x, y)) << text;
  }
}

TEST(MeasuresTest, Angles) {
  // A negative angle gains a single turn, so -400 becomes -40, and fractions of a degree are
  // dropped.
  const std::pair<const char*, double> cases[] = {
      {"", 0},     {" 90deg ", 90}, {"up", 90},      {"-90", 270},  {"-400", -40},    {"22.5", 22},
      {"1R", 180}, {"1 RAD", 180},  {"-3PIR", -180}, {"NNE", 67.5}, {"NORTHEAST", 0},
  };
  for (const auto& [text, degrees] : cases) {
    EXPECT_NEAR(ParseAngle(text) * 180 / std::numbers::pi, degrees, 1e-9) << text;
  }
  for (const char* text : {"-", "1-2", "--5", "2147483648"}) {
    EXPECT_THROW(ParseAngle(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace engine
