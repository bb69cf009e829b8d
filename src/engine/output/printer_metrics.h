#pragma once

#include "engine/drawing/printer.h"
#include "engine/host.h"
#include "engine/layout/page_geometry.h"

namespace engine {

// The printable page of the printer when it is turned to `orientation`, in its own dots and without
// zoom. Where the driver fails or gives absurd values, those of Letter paper at 300 dpi stand in,
// and the user is told once in a run.
PageGeometry ReadPrinterGeometry(Printer& printer, Orientation orientation, Host& host);

}  // namespace engine
