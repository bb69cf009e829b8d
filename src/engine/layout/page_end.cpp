/*
 * Finds where a page ends by laying out the document in memory without painting, with a host that
 * swallows messages and events.
 */
#include "engine/layout/page_end.h"

#include "base/scope_guard.h"
#include "engine/layout/page_loop.h"

namespace engine {
namespace {

class SilentHost final : public Host {
 public:
  void ShowMessage(std::string_view, std::string_view, MessageButtons) override {}
  void Beep() override {}
  void RunEvents() override {}
};

}  // namespace

std::uint64_t FindPageEnd(std::string_view document, int page_number, Printer& printer,
                          TRenderingCanvas& canvas, const RenderOptions& options,
                          const PageGeometry& page) {
  // Each guard starts with the current value, so it changes nothing now and restores the setting
  // after the pass has altered it.
  const base::ScopedValue font(canvas.Font, canvas.Font);
  const base::ScopedValue pen(canvas.Pen, canvas.Pen);
  const base::ScopedValue brush(canvas.Brush, canvas.Brush);

  SilentHost host;
  PassStatus status;
  // The range is the one page wanted, and no checkpoints are used.
  PassPlan plan = {host, printer, canvas, status, options, page, {page_number, page_number}};
  plan.paint = false;

  ByteReader reader(document);
  PageLoop loop(plan, reader);
  loop.Run();
  return loop.PageEndOffset();
}

}  // namespace engine
