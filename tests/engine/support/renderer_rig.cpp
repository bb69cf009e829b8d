/*
 * Loads a document into a real renderer and returns what it paints as one string, using a
 * recording canvas and fixed font metrics.
 */
#include "engine/support/renderer_rig.h"

#include "base/rounding.h"

namespace support {

engine::FontMetrics FixedMetrics::Measure(std::string_view /*face*/, int size,
                                          engine::FontStyle /*style*/) {
  // The proportions match the canvas: size 12 is 12 wide and 24 high at 120 pixels per inch, or 10
  // and 20 at 100.
  engine::FontMetrics metrics = {base::Round(size * 2.0)};
  metrics.widths.fill(size);
  return metrics;
}

RendererRig::RendererRig() { renderer.SetCanvas(std::make_unique<RecordingCanvas>(log)); }

int RendererRig::Load(std::string_view document) {
  folder.Write("doc.qm", document);
  return Reload();
}

int RendererRig::Reload() {
  renderer.PrescanDocument(folder.Path("doc.qm"), nullptr);
  renderer.GetCapacities();
  return renderer.PageCount();
}

std::string RendererRig::Draw(int first, int last) {
  // Without this the result would include earlier drawings.
  log.clear();
  renderer.RenderFile(nullptr, first, last);
  return Join(log);
}

std::string Join(const Log& log) {
  std::string text;
  for (const std::string& entry : log) text.append(text.empty() ? "" : " | ").append(entry);
  return text;
}

}  // namespace support
