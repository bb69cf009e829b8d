#pragma once

#include <string>
#include <string_view>

#include "engine/drawing/text_metrics.h"
#include "engine/renderer.h"
#include "engine/support/recording_canvas.h"
#include "engine/support/recording_host.h"
#include "engine/support/scripted_printer.h"
#include "support/temp_folder.h"

namespace support {

// Every face has the proportions of the RecordingCanvas's plain one.
class FixedMetrics final : public engine::TextMetrics {
 public:
  engine::DeviceSize PixelsPerInch() override { return {120, 120}; }
  engine::FontMetrics Measure(std::string_view face, int size, engine::FontStyle style) override;
};

// A renderer with all its surroundings. It previews on a RecordingCanvas at 100 pixels per inch,
// so the page is 800 by 1050 pixels and the paper's corner lies at -25,-25.
struct RendererRig {
  RendererRig();

  // Saves `document` as "doc.qm" and loads it as the previewer does; returns the page count.
  int Load(std::string_view document);

  // Loads "doc.qm" again as it is now; returns the page count.
  int Reload();

  // What is painted for these pages, joined by " | ".
  std::string Draw(int first = 0, int last = 0);

  TempFolder folder;
  Log log;
  RecordingHost host;
  ScriptedPrinter printer;
  FixedMetrics metrics;
  engine::tRenderer renderer{host, printer, metrics};
};

std::string Join(const Log& log);

}  // namespace support
