#pragma once

#include <array>
#include <string_view>
#include <vector>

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
  // The width of each byte; none when the bytes are not single characters.
  std::vector<int> Advances(HDC dc, std::string_view text);

 private:
  static constexpr int kUnmeasured = -1;

  int Width(HDC dc, char character);

  engine::FontSettings settings_;
  int escapement_;
  win32::UniqueFont handle_;
  int height_ = 0;
  std::array<int, 256> widths_;
};

}  // namespace previewer
