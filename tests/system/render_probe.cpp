// The engine on the real screen fonts and the real printer, without the previewer's windows.
//
//   render_probe pages DOCUMENT PREFIX ZOOM    writes PREFIX1.bmp, PREFIX2.bmp, ...
//   render_probe pattern DOCUMENT PREFIX ZOOM  the same over the test pattern
//   render_probe pdf DOCUMENT FILE
//   render_probe print DOCUMENT COPIES FIRST LAST [TITLE]
//
// It prints the engine's messages, so a run that goes well prints nothing.
#include <cstdio>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "engine/pictures/codecs.h"
#include "engine/renderer.h"
#include "previewer/gdi/canvas_wrapper.h"
#include "previewer/gdi/memory_bitmap.h"
#include "previewer/gdi/screen_text_metrics.h"
#include "previewer/gdi/spooler_printer.h"
#include "win32/module.h"

namespace {

class ConsoleHost final : public engine::Host {
 public:
  void ShowMessage(std::string_view text, std::string_view caption,
                   engine::MessageButtons) override {
    std::printf("%s: %s\n", std::string(caption).c_str(), std::string(text).c_str());
  }
  void Beep() override { std::puts("Beep"); }
  void RunEvents() override {}
};

void SavePages(engine::tRenderer& renderer, previewer::MemoryBitmap& bitmap,
               const std::string& prefix, double zoom) {
  renderer.SetScale(zoom);
  bitmap.Resize(renderer.PageWidthPx, renderer.PageHeightPx);
  const int pages = renderer.PageCount();
  for (int page = 1; page <= pages; ++page) {
    bitmap.Clear();
    renderer.RenderFile(nullptr, page, page);
    base::ReplaceWholeFile(prefix + std::to_string(page) + ".bmp",
                           engine::EncodeBmp(bitmap.ToPicture()));
  }
}

void Run(const std::vector<std::string>& words) {
  ConsoleHost host;
  previewer::SpoolerPrinter printer;
  previewer::ScreenTextMetrics metrics;
  previewer::MemoryBitmap bitmap;
  engine::tRenderer renderer(host, printer, metrics);
  renderer.SetCanvas(std::make_unique<previewer::tCanvasWrapper>(bitmap.canvas()));
  if (!renderer.PrescanDocument(words.at(1), nullptr)) return;
  renderer.GetCapacities();

  if (words[0] == "pdf") {
    if (renderer.MakePDF(nullptr, words.at(2)) != 0) std::puts(engine::LastErrorText.c_str());
  } else if (words[0] == "print") {
    renderer.CopyCount = std::stoi(words.at(2));
    renderer.PageRangeOn = true;
    renderer.PageRangeFrom = std::stoi(words.at(3));
    renderer.PageRangeTo = std::stoi(words.at(4));
    if (words.size() > 5) renderer.JobTitle = words[5];
    renderer.Print(nullptr);
  } else {
    renderer.TestPattern = words[0] == "pattern";
    SavePages(renderer, bitmap, words.at(2), std::stod(words.at(3)));
  }
}

}  // namespace

int main() {
  try {
    Run(win32::ProgramArguments());
    return 0;
  } catch (const std::exception& error) {
    std::puts(error.what());
    return 1;
  }
}
