/*
 * Turns typed text and single steps into calls of GoToPage and SetZoom. It keeps no state: each
 * step starts from the viewer's current zoom, and the viewer writes the accepted value back to the
 * box.
 */
#include "previewer/model/navigation.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/ascii.h"
#include "engine/text/numbers.h"

namespace previewer {
namespace {

constexpr int kLowestSpunZoom = 10;
constexpr int kZoomStep = 5;

// Far above what any bitmap can hold, and far below where adding a step would overflow.
constexpr int kAbsurdZoom = 100'000;

// Digits are joined across whatever separates them: "1a2" gives 12 and "-5" gives 5.
int NumberIn(std::string_view text, int fallback) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), base::IsDigit);
  return engine::ParseIntDef(digits, fallback);
}

}  // namespace

void edtPageChange(Viewer& viewer, std::string_view text) {
  if (!text.empty()) viewer.GoToPage(NumberIn(text, viewer.ShownPage()));
}

void edtZoomChange(Viewer& viewer, std::string_view text) {
  if (text.empty()) return;
  const int zoom = NumberIn(text, kAbsurdZoom);
  // Text without a usable number arrives here as kAbsurdZoom, like a number that is too large.
  // Setting the current zoom again redraws nothing but restores the box.
  viewer.SetZoom(zoom < kAbsurdZoom ? zoom : viewer.ZoomPercent());
}

void SpinZoom(Viewer& viewer, bool up) {
  const int zoom = viewer.ZoomPercent();
  viewer.SetZoom(up ? zoom + 1 : std::max(zoom - 1, kLowestSpunZoom));
}

void ZoomIn(Viewer& viewer) { viewer.SetZoom(viewer.ZoomPercent() + kZoomStep); }

void ZoomOut(Viewer& viewer) {
  // From 7 this gives 5, not 2.
  viewer.SetZoom(std::max(viewer.ZoomPercent() - kZoomStep, kZoomStep));
}

}  // namespace previewer
