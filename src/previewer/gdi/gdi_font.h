#pragma once

#include <array>
#include <string_view>

#include "engine/drawing/device.h"
#include "engine/drawing/settings.h"
#include "win32/handles.h"
#include "win32/windows_api.h"

namespace previewer {

// An angle in the tenths of a degree that fonts are turned by, cut toward zero.
int EscapementOf(double radians);

// A font for the resolution of `dc`, turned counter-clockwise by `escapement` (0 is upright). The
// colour plays no part. Throws engine::ECannotCreateFont.
win32::UniqueFont CreateAngledFont(HDC dc, const engine::FontSettings& font, int escapement);

// A font made for one device, which remembers the width of each character that it has measured.
class GdiFont {
 public:
  GdiFont(HDC dc, const engine::FontSettings& settings, int escapement);

  HFONT handle() const { return handle_.get(); }
  bool Matches(const engine::FontSettings& settings, int escapement) const;

  // For both, the font must be selected into `dc`.
  engine::DeviceSize Extent(HDC dc, std::string_view text);
  // `clip` may be null.
  void Draw(HDC dc, POINT at, const RECT* clip, COLORREF color, std::string_view text);

 private:
  static constexpr int kUnmeasured = -1;

  void FillOutlines(HDC dc, POINT at, const RECT* clip, COLORREF color, std::string_view text);
  int Width(HDC dc, char character);

  engine::FontSettings settings_;
  int escapement_;
  bool on_screen_;
  win32::UniqueFont handle_;
  int height_ = 0;
  std::array<int, 256> widths_;
};

}  // namespace previewer
