#pragma once

#include <cstdint>
#include <string_view>

#include "engine/layout/page_geometry.h"
#include "engine/layout/render_options.h"

namespace engine {

class Printer;
class TRenderingCanvas;

// The offset in `document` at which inserted mark-up would come last on `page_number`, or on the
// last page when there is no such page. The target only measures and keeps its settings; nothing is
// shown and no events run, so this may be called at any time.
std::uint64_t FindPageEnd(std::string_view document, int page_number, Printer& printer,
                          TRenderingCanvas& canvas, const RenderOptions& options,
                          const PageGeometry& page);

}  // namespace engine
