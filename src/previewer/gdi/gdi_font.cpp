#include "previewer/gdi/gdi_font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "base/rounding.h"
#include "engine/drawing/rendering_canvas.h"

namespace previewer {
namespace {

// In pixels. The screen keeps a bitmap of every glyph that it has drawn, which for huge ones comes
// to gigabytes: those are filled as shapes instead.
constexpr int kTallestFont = 6000;
constexpr int kTallestRasterText = 300;

// GDI refuses longer texts; they would end far off the page.
constexpr std::size_t kLongestText = 8192;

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
      on_screen_(GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY),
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

void GdiFont::Draw(HDC dc, POINT at, const RECT* clip, COLORREF color, std::string_view text) {
  text = text.substr(0, kLongestText);
  // Left to itself, the screen may space hinted glyphs otherwise than it measured them.
  std::vector<int> advances;
  if (on_screen_ && !HasMultiByteCharacters(text)) {
    advances.reserve(text.size());
    for (const char c : text) advances.push_back(Width(dc, c));
    if (height_ > kTallestRasterText) return FillOutlines(dc, at, clip, color, text);
  }
  SetTextColor(dc, color);
  ExtTextOutA(dc, at.x, at.y, clip != nullptr ? ETO_CLIPPED : 0, clip, text.data(),
              static_cast<UINT>(text.size()), advances.empty() ? nullptr : advances.data());
}

// One glyph at a time, and only those in sight: filling a path takes long when it has many curves.
void GdiFont::FillOutlines(HDC dc, POINT at, const RECT* clip, COLORREF color,
                           std::string_view text) {
  const win32::UniqueBrush ink(CreateSolidBrush(color));
  const int saved = SaveDC(dc);
  if (clip != nullptr) IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
  SelectObject(dc, ink.get());
  SetROP2(dc, R2_COPYPEN);
  SetBkMode(dc, TRANSPARENT);
  SetPolyFillMode(dc, WINDING);

  const double angle = escapement_ * std::numbers::pi / 1800;
  const int reach = 2 * height_;
  double distance = 0;
  for (const char& c : text) {
    const int x = at.x + base::Round(distance * std::cos(angle));
    const int y = at.y - base::Round(distance * std::sin(angle));
    distance += Width(dc, c);
    const RECT around = {x - reach, y - reach, x + reach, y + reach};
    if (!RectVisible(dc, &around)) continue;
    BeginPath(dc);
    TextOutA(dc, x, y, &c, 1);
    EndPath(dc);
    FillPath(dc);
  }
  RestoreDC(dc, saved);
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
