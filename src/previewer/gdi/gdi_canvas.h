#pragma once

#include <string_view>

#include "engine/drawing/settings.h"
#include "previewer/gdi/font_cache.h"
#include "win32/windows_api.h"

namespace previewer {

// A device context together with the pen, brush and fonts made for it. It lives as long as the
// surface does, so that fonts and their widths serve one pass after another; tCanvasWrapper draws
// through it.
//
// The context is not owned. Whoever draws on it directly must put back the pen, brush, font and
// drawing mode that were selected.
class GdiCanvas {
 public:
  explicit GdiCanvas(HDC dc = nullptr) { Attach(dc); }
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;
  ~GdiCanvas() { Attach(nullptr); }

  // Gives the present context its own objects back and moves to `dc`, which may be null.
  void Attach(HDC dc);
  HDC dc() const { return dc_; }

  // Each does nothing when the same settings are already selected.
  void Select(const engine::PenSettings& pen);
  HBRUSH Select(const engine::BrushSettings& brush);
  // Throws engine::ECannotCreateFont. `escapement` is in tenths of a degree.
  GdiFont& Select(const engine::FontSettings& font, int escapement);

 private:
  HDC dc_ = nullptr;
};

}  // namespace previewer
