// What the viewer needs of the windows around it.
#pragma once

#include <string>

#include "engine/host.h"
#include "previewer/model/sheet_layout.h"

namespace previewer {

// The main window. None of these lets events run.
class ViewerScreen {
 public:
  virtual ~ViewerScreen() = default;

  virtual engine::TGauge& RenderGauge() = 0;

  // Sizes the page bitmap and places the sheet. Throws, and changes nothing, when the bitmap would
  // be too large.
  virtual void SetPaperSize(const SheetLayout& layout) = 0;
  virtual void ClearPage() = 0;
  virtual void PaintPage() = 0;

  virtual void ShowCaption(const std::string& caption) = 0;
  virtual void ShowPageNumber(int page) = 0;
  virtual void ShowZoom(int percent) = 0;
  virtual void ShowPageCount(int pages) = 0;
  virtual void ShowStatus(const std::string& text) = 0;

  // The viewer is no longer busy: whatever had to wait may be scheduled.
  virtual void BecameIdle() = 0;
};

// The window that shows how a load is getting on.
class LoadingProgress {
 public:
  virtual ~LoadingProgress() = default;

  virtual engine::TGauge& Gauge() = 0;
  virtual void Loading() = 0;
  virtual void SetMessage(const std::string& text) = 0;
  virtual void DoneLoading() = 0;
  virtual void Hide() = 0;
};

}  // namespace previewer
