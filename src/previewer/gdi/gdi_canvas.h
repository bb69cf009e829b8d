#pragma once

#include <list>
#include <optional>

#include "engine/drawing/settings.h"
#include "previewer/gdi/gdi_font.h"
#include "win32/handles.h"
#include "win32/windows_api.h"

namespace previewer {

constexpr COLORREF ToColorRef(engine::Color color) { return color & engine::kWhite; }

// A device context together with the pen, brush and fonts made for it. It lives as long as the
// surface does, so that fonts and their widths serve one pass after another; tCanvasWrapper draws
// through it.
//
// The context is not owned. Whoever draws on it directly must put back the objects, colours and
// modes that were selected.
class GdiCanvas {
 public:
  explicit GdiCanvas(HDC dc = nullptr) { Attach(dc); }
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;
  ~GdiCanvas() { Attach(nullptr); }

  // Takes its objects out of the present context and moves to `dc`, which may be null.
  void Attach(HDC dc);
  HDC dc() const { return dc_; }
  HBRUSH brush() const { return brush_.get(); }

  // Each does nothing when the same settings are already selected.
  void Select(const engine::PenSettings& pen);
  void Select(const engine::BrushSettings& brush);
  // Throws engine::ECannotCreateFont. `escapement` is in tenths of a degree.
  GdiFont& Select(const engine::FontSettings& font, int escapement);

 private:
  HDC dc_ = nullptr;
  std::optional<engine::PenSettings> pen_settings_;
  win32::UniquePen pen_;
  std::optional<engine::BrushSettings> brush_settings_;
  win32::UniqueBrush brush_;
  std::list<GdiFont> fonts_;  // The selected one first, the longest unused last.
};

}  // namespace previewer
