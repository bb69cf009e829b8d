// What the page box, the zoom box, their spin buttons and the zoom keys do to the viewer.
#pragma once

#include <string_view>

#include "previewer/model/viewer.h"

namespace previewer {

// The text of a box has changed. Only its digits count; without a usable number the box goes back
// to what is on view. An empty box is left alone, because the user is about to type into it.
void edtPageChange(Viewer& viewer, std::string_view text);
void edtZoomChange(Viewer& viewer, std::string_view text);

// The spin button moves by 1, and not below 10.
void SpinZoom(Viewer& viewer, bool up);

// The keys and the menu move by 5, and not below 5.
void ZoomIn(Viewer& viewer);
void ZoomOut(Viewer& viewer);

}  // namespace previewer
