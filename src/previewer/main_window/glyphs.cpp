/*
 * Draws small icons from geometry instead of stored images, so one description serves every size.
 * A Shape tells whether a point is covered, a Layer gives it a colour, and a Drawing stacks
 * layers. The public functions each put together a Drawing and hand it to MakeIcon, which has
 * PixelAt sample every pixel and turns the result into an icon with soft edges.
 */
#include "previewer/main_window/glyphs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace previewer {
namespace {

constexpr double kGrid = 16;  // Shapes are given on a square of this size.
constexpr int kSamples = 4;   // along each side of a pixel

constexpr COLORREF kBlue = RGB(0x2B, 0x74, 0xD2);
constexpr COLORREF kGreen = RGB(0x1E, 0x8E, 0x3E);
constexpr COLORREF kRed = RGB(0xD0, 0x34, 0x2C);

struct Point {
  double x;
  double y;
};

using Shape = std::function<bool(Point)>;

struct Layer {
  COLORREF color;
  Shape covers;
};

// The first layer lies on top.
using Drawing = std::vector<Layer>;

// Finds the nearest point of the segment and compares its distance with half the width. The clamp
// keeps that point between the ends, which makes them round. For {10.5, 4} to {15.5, 4} with width
// 2, the point {12, 4.8} has t = 0.3 and lies 0.8 away, so it is covered. The two ends must
// differ, or the division is by zero.
Shape Stroke(Point from, Point to, double width) {
  return [=](Point p) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double along = ((p.x - from.x) * dx + (p.y - from.y) * dy) / (dx * dx + dy * dy);
    const double t = std::clamp(along, 0.0, 1.0);
    return std::hypot(p.x - from.x - t * dx, p.y - from.y - t * dy) <= width / 2;
  };
}

// The part above `lowest` of a ring.
Shape Ring(Point centre, double inner, double outer, double lowest = kGrid) {
  // y grows downwards, so the part above has the smaller values. An inner radius of 0 gives a
  // disc.
  return [=](Point p) {
    const double distance = std::hypot(p.x - centre.x, p.y - centre.y);
    return p.y <= lowest && distance >= inner && distance <= outer;
  };
}

// A square band around the middle.
Shape Frame(double inner, double outer) {
  return [=](Point p) {
    // Taking the larger of the two distances makes the outline square: Frame(4, 6) reaches from 2
    // to 14 on the grid, with a hole from 4 to 12.
    const double distance = std::max(std::abs(p.x - kGrid / 2), std::abs(p.y - kGrid / 2));
    return distance >= inner && distance <= outer;
  };
}

Drawing LetterWith(const Drawing& badge) {
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  Drawing drawing = {{ink, Stroke({1, 14}, {5.5, 2.5}, 1.7)},
                     {ink, Stroke({5.5, 2.5}, {10, 14}, 1.7)},
                     {ink, Stroke({2.8, 10.5}, {8.2, 10.5}, 1.3)}};
  drawing.insert(drawing.end(), badge.begin(), badge.end());
  return drawing;
}

Drawing DrawingOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::kAddText:
      return LetterWith({{kGreen, Stroke({10.5, 4}, {15.5, 4}, 2)},  //
                         {kGreen, Stroke({13, 1.5}, {13, 6.5}, 2)}});
    case Glyph::kEditText:
      return LetterWith({{kRed, Stroke({10.7, 1.7}, {15, 6}, 1.7)},  //
                         {kRed, Stroke({15, 1.7}, {10.7, 6}, 1.7)}});
    case Glyph::kLine:
      return {{kBlue, Stroke({2.5, 13.5}, {13.5, 2.5}, 2)}};
    case Glyph::kCircle:
      return {{kBlue, Ring({8, 8}, 5.1, 7)}};
    case Glyph::kBox:
      return {{kBlue, Frame(4, 6)}};
  }
  return {};
}

// The pixel's colour is that of the samples that hit a shape, and their share is its opacity.
RGBQUAD PixelAt(const Drawing& drawing, int x, int y, int size) {
  // The distance between samples on the grid: 0.25 at size 16, where the first sample lies at
  // 0.125, in the middle of its cell.
  const double step = kGrid / (size * kSamples);
  int red = 0;
  int green = 0;
  int blue = 0;
  int hits = 0;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const int column = x * kSamples + i % kSamples;
    const int row = y * kSamples + i / kSamples;
    const Point sample = {(column + 0.5) * step, (row + 0.5) * step};
    // The search stops at the first layer that covers the sample, which is why the order of layers
    // decides what is on top.
    const auto top = std::find_if(drawing.begin(), drawing.end(),
                                  [&](const Layer& layer) { return layer.covers(sample); });
    if (top == drawing.end()) continue;
    red += GetRValue(top->color);
    green += GetGValue(top->color);
    blue += GetBValue(top->color);
    ++hits;
  }
  // Leaves the pixel fully transparent, and avoids dividing by zero below.
  if (hits == 0) return {};
  // Colours are averaged over the hits alone, so an edge pixel keeps its full colour and only its
  // opacity drops: 8 hits of 16 give 8 * 255 / 16 = 127. The fourth byte of RGBQUAD carries the
  // opacity.
  return {static_cast<BYTE>(blue / hits), static_cast<BYTE>(green / hits),
          static_cast<BYTE>(red / hits), static_cast<BYTE>(hits * 255 / (kSamples * kSamples))};
}

win32::UniqueIcon MakeIcon(const Drawing& drawing, int size) {
  std::vector<RGBQUAD> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) pixels.push_back(PixelAt(drawing, x, y, size));
  }
  // An all-zero mask hides nothing, which leaves transparency to the colour bitmap's fourth byte.
  const std::vector<BYTE> unmasked(pixels.size());
  const win32::UniqueBitmap color(CreateBitmap(size, size, 1, 32, pixels.data()));
  const win32::UniqueBitmap mask(CreateBitmap(size, size, 1, 1, unmasked.data()));
  ICONINFO icon = {.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = color.get()};
  // The system copies both bitmaps, so they can be freed on return.
  return win32::UniqueIcon(CreateIconIndirect(&icon));
}

}  // namespace

win32::UniqueIcon MakeGlyph(Glyph glyph, int size) { return MakeIcon(DrawingOf(glyph), size); }

win32::UniqueIcon MakeSwatch(COLORREF color, int size) {
  return MakeIcon({{GetSysColor(COLOR_BTNSHADOW), Frame(6, 7)},
                   {GetSysColor(COLOR_WINDOW), Frame(5, 6)},
                   {color, Frame(0, 5)}},
                  size);
}

win32::UniqueIcon MakeDial(double fraction, int size) {
  constexpr Point kHub = {8, 11.5};
  constexpr double kNeedle = 5.6;
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  // The needle turns from left over the top to right: 0 points left, 0.5 straight up and 1 right.
  // A fraction of 0.25 puts the tip near {4.04, 7.54}.
  const double angle = fraction * std::numbers::pi;
  const Point tip = {kHub.x - kNeedle * std::cos(angle), kHub.y - kNeedle * std::sin(angle)};
  const Shape scale = Ring(kHub, 6.3, 7.8, kHub.y + 0.5);
  const Shape passed = [=](Point p) {
    // Measures the sample's angle from the left, as for the needle. The scale reaches 0.5 below
    // the hub, where the angle would turn negative and colour the right end as passed; the max
    // treats those samples as level with the hub.
    return scale(p) && std::atan2(std::max(kHub.y - p.y, 0.0), kHub.x - p.x) <= angle;
  };
  return MakeIcon({{ink, Ring(kHub, 0, 1.2)},
                   {ink, Stroke(kHub, tip, 0.8)},
                   {kBlue, passed},
                   {GetSysColor(COLOR_BTNSHADOW), scale}},
                  size);
}

}  // namespace previewer
