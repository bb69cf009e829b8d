// The values with which a drawing target is told how to draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class BrushStyle : std::uint8_t {
  kSolid,
  kClear,
  kHorizontal,
  kVertical,
  kForwardDiagonal,
  kBackwardDiagonal,
  kCross,
  kDiagonalCross,
};

enum class PenStyle : std::uint8_t {
  kSolid,
  kDash,
  kDot,
  kDashDot,
  kDashDotDot,
  kClear,
  kInsideFrame,
};

// How the pen's colour combines with what is already there.
enum class PenMode : std::uint8_t {
  kBlack,
  kWhite,
  kNop,
  kNot,
  kCopy,
  kNotCopy,
  kMergePenNot,
  kMaskPenNot,
  kMergeNotPen,
  kMaskNotPen,
  kMerge,
  kNotMerge,
  kMask,
  kNotMask,
  kXor,
  kNotXor,
};

// 0x00BBGGRR: red is the low byte. Targets ignore the top byte.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
// Asks a palette device for its nearest colour; drawn like the same colour without the flag.
inline constexpr Color kPaletteRelative = 0x02000000;

constexpr Color MakeColor(Color red, Color green, Color blue) {
  return red | (green << 8) | (blue << 16);
}
constexpr Color RedOf(Color color) { return color & 0xFF; }
constexpr Color GreenOf(Color color) { return (color >> 8) & 0xFF; }
constexpr Color BlueOf(Color color) { return (color >> 16) & 0xFF; }

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;

  bool operator==(const FontStyle&) const = default;
};

inline constexpr std::string_view kDefaultFace = "MS Sans Serif";

struct FontSettings {
  std::string name = std::string(kDefaultFace);
  int size = 8;  // Points.
  FontStyle style = {};
  Color color = kBlack;

  bool operator==(const FontSettings&) const = default;
};

struct PenSettings {
  Color color = kBlack;
  int width = 1;  // Device units.
  PenStyle style = PenStyle::kSolid;
  PenMode mode = PenMode::kCopy;

  bool operator==(const PenSettings&) const = default;
};

struct BrushSettings {
  Color color = kWhite;
  BrushStyle style = BrushStyle::kSolid;

  bool operator==(const BrushSettings&) const = default;
};

}  // namespace engine
