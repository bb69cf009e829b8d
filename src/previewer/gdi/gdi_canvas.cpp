/*
 * Keeps a device context supplied with the pen, brush and font last asked for. Each Select
 * compares the wanted settings with those in place and changes the context only when they differ.
 * Pen and brush are replaced one for one, while fonts stay in a list ordered by last use. Attach
 * drops all of this knowledge when the context changes.
 */
#include "previewer/gdi/gdi_canvas.h"

#include <algorithm>
#include <utility>

namespace previewer {
namespace {

using engine::BrushStyle;

constexpr std::size_t kMostFontsKept = 48;
constexpr int kWidestPen = 10000;

// In the order of engine::PenMode.
constexpr int kDrawingModes[] = {
    R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,        R2_COPYPEN,  R2_NOTCOPYPEN,
    R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
    R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN,
};

// Select hands the style's number to CreatePen as it stands.
static_assert(static_cast<int>(engine::PenStyle::kInsideFrame) == PS_INSIDEFRAME);

LOGBRUSH Describe(const engine::BrushSettings& brush) {
  const COLORREF color = ToColorRef(brush.color);
  if (brush.style == BrushStyle::kSolid) return {BS_SOLID, color, 0};
  if (brush.style == BrushStyle::kClear) return {BS_HOLLOW, color, 0};
  // Counted from kHorizontal, which gives HS_HORIZONTAL itself; the styles after it must follow
  // the order of the HS_ codes.
  const int hatch = static_cast<int>(brush.style) - static_cast<int>(BrushStyle::kHorizontal);
  return {BS_HATCHED, color, static_cast<ULONG_PTR>(HS_HORIZONTAL + hatch)};
}

}  // namespace

void GdiCanvas::Attach(HDC dc) {
  if (dc_ != nullptr) {
    // Stock objects take the place of the canvas's own, since GDI objects must not be deleted
    // while a context has them selected.
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
  }
  // Empty settings equal no others, so the next Select makes a new pen or brush for the new
  // context. The fonts go because their height in pixels was worked out for the old one.
  pen_settings_.reset();
  brush_settings_.reset();
  fonts_.clear();
  dc_ = dc;
}

void GdiCanvas::Select(const engine::PenSettings& pen) {
  if (pen == pen_settings_) return;
  win32::UniquePen handle(CreatePen(static_cast<int>(pen.style),
                                    std::clamp(pen.width, 0, kWidestPen), ToColorRef(pen.color)));
  SelectObject(dc_, handle.get());
  SetROP2(dc_, kDrawingModes[static_cast<std::size_t>(pen.mode)]);
  // The old pen is deleted here, after the new one has replaced it in the context.
  pen_ = std::move(handle);
  pen_settings_ = pen;
}

void GdiCanvas::Select(const engine::BrushSettings& brush) {
  if (brush == brush_settings_) return;
  const LOGBRUSH description = Describe(brush);
  win32::UniqueBrush handle(CreateBrushIndirect(&description));
  SelectObject(dc_, handle.get());
  // Only a solid brush fills the cells of text and the gaps in dashed lines.
  SetBkMode(dc_, brush.style == BrushStyle::kSolid ? OPAQUE : TRANSPARENT);
  SetBkColor(dc_, description.lbColor);
  brush_ = std::move(handle);
  brush_settings_ = brush;
}

GdiFont& GdiCanvas::Select(const engine::FontSettings& font, int escapement) {
  const auto known = std::find_if(fonts_.begin(), fonts_.end(), [&](const GdiFont& candidate) {
    return candidate.Matches(font, escapement);
  });
  if (known == fonts_.end()) {
    // If the font cannot be made, this throws and leaves the list and the context as they were.
    fonts_.emplace_front(dc_, font, escapement);
  } else if (known == fonts_.begin()) {
    return *known;
  } else {
    // Moves the entry to the front without copying it, so references to the font stay valid.
    fonts_.splice(fonts_.begin(), fonts_, known);
  }
  SelectObject(dc_, fonts_.front().handle());
  // A 49th font pushes out the one unused for longest. The front one has been selected by now, so
  // the font dropped is no longer in the context.
  if (fonts_.size() > kMostFontsKept) fonts_.pop_back();
  return fonts_.front();
}

}  // namespace previewer
