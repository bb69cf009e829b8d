#pragma once

#include "previewer/automation_link.h"
#include "win32/window.h"

namespace previewer {

// A child window that shows a part of a larger content, with scroll bars where they are needed.
class ScrollBox : public win32::Window {
 public:
  int ScrollPosition(ScrollAxis axis) const;
  // A position beyond an end means that end.
  void SetScrollPosition(ScrollAxis axis, int position);

  // Scrolls by a number of lines, unless that would pass the start.
  void ScrollLines(ScrollAxis axis, int lines);
  void TurnWheel(int delta);

 protected:
  void SetContentSize(SIZE size);
  POINT ScrollOffset() const { return offset_; }

  std::optional<LRESULT> OnMessage(const win32::Message& message) override;
  void OnSize(int /*width*/, int /*height*/) override;

 private:
  void UpdateBars(bool repaint);
  void OnScroll(ScrollAxis axis, int request);

  SIZE content_ = {};
  SIZE visible_ = {};
  POINT offset_ = {};
  bool updating_bars_ = false;
};

}  // namespace previewer
