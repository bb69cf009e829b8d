#include "previewer/gdi/gdi_font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/rounding.h"
#include "engine/drawing/rendering_canvas.h"

namespace previewer {
namespace {

// Larger glyphs than this take the rasteriser seconds and hundreds of megabytes.
constexpr int kTallestFont = 6000;

int CharacterHeight(HDC dc, int points) {
  const int pixels = MulDiv(std::min(points, kTallestFont), GetDeviceCaps(dc, LOGPIXELSY), 72);
  return std::clamp(pixels, 1, kTallestFont);
}

engine::DeviceSize AskExtent(HDC dc, std::string_view text) {
  SIZE size = {};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

// Where a character can take several bytes, the widths of the bytes do not add up to the text's.
bool HasMultiByteCharacters(std::string_view text) {
  static const bool multi_byte_code_page = [] {
    CPINFO info = {};
    return GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1;
  }();
  return multi_byte_code_page &&
         std::any_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x7F; });
}

}  // namespace

int EscapementOf(double radians) {
  const double tenths = radians * 1800 / std::numbers::pi;
  // A right angle that falls short by a rounding error must still give 900.
  return base::Truncate(tenths + std::copysign(1e-9, tenths));
}

win32::UniqueFont CreateAngledFont(HDC dc, const engine::FontSettings& font, int escapement) {
  const bool angled = escapement != 0;
  LOGFONTA description = {};
  description.lfHeight = -CharacterHeight(dc, font.size);
  description.lfEscapement = escapement;
  description.lfOrientation = escapement;
  description.lfWeight = FW_NORMAL;
  if (font.style.bold) description.lfWeight = angled ? FW_EXTRABOLD : FW_BOLD;
  description.lfItalic = font.style.italic;
  description.lfUnderline = font.style.underline;
  description.lfStrikeOut = font.style.strike_out;
  description.lfCharSet = angled ? ANSI_CHARSET : DEFAULT_CHARSET;
  font.name.copy(description.lfFaceName, LF_FACESIZE - 1);

  win32::UniqueFont handle(CreateFontIndirectA(&description));
  if (!handle) throw engine::ECannotCreateFont(GetLastError());
  return handle;
}

GdiFont::GdiFont(HDC dc, const engine::FontSettings& settings, int escapement)
    : settings_(settings),
      escapement_(escapement),
      handle_(CreateAngledFont(dc, settings, escapement)) {
  widths_.fill(kUnmeasured);
}

bool GdiFont::Matches(const engine::FontSettings& settings, int escapement) const {
  return settings.size == settings_.size && settings.style == settings_.style &&
         escapement == escapement_ && settings.name == settings_.name;
}

engine::DeviceSize GdiFont::Extent(HDC dc, std::string_view text) {
  if (text.empty()) return {};
  if (HasMultiByteCharacters(text)) return AskExtent(dc, text);
  std::int64_t total = 0;
  for (const char c : text) total += Width(dc, c);
  return {base::Truncate(static_cast<double>(total)), height_};
}

std::vector<int> GdiFont::Advances(HDC dc, std::string_view text) {
  std::vector<int> advances;
  if (HasMultiByteCharacters(text)) return advances;
  advances.reserve(text.size());
  for (const char c : text) advances.push_back(Width(dc, c));
  return advances;
}

int GdiFont::Width(HDC dc, char character) {
  int& width = widths_[static_cast<unsigned char>(character)];
  if (width == kUnmeasured) {
    const engine::DeviceSize size = AskExtent(dc, {&character, 1});
    width = size.width;
    height_ = std::max(height_, size.height);
  }
  return width;
}

}  // namespace previewer
