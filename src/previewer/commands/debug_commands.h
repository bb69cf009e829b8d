// What the two larger debug buttons do.
#pragma once

#include "engine/renderer.h"
#include "previewer/automation_link.h"
#include "previewer/gdi/spooler_printer.h"
#include "previewer/main_window/page_view.h"

namespace previewer {

// Shows the measures of the page view and of the printer in a message box.
void ViewStats(PageView& page, const engine::tRenderer& renderer, SpoolerPrinter& printer,
               const AutomationServerLink& server);

// Draws a spiral of rotated texts on the screen only, so the next repaint takes it away.
void DemoRotatedText(const PageView& page);

}  // namespace previewer
