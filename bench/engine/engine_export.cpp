// engine_export DOCUMENT PDF: loads and exports a document, and prints the seconds that took and
// the bytes by which the process grew.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/drawing/text_metrics.h"
#include "engine/renderer.h"
#include "engine/support/scripted_printer.h"

namespace {

// Stands in for the user interface: a message becomes an exception that carries its text, and
// beeps and event handling cost nothing.
class QuietHost final : public engine::Host {
 public:
  void ShowMessage(std::string_view text, std::string_view, engine::MessageButtons) override {
    throw std::runtime_error(std::string(text));
  }
  void Beep() override {}
  void RunEvents() override {}
};

// Courier's proportions for every face.
class CourierMetrics final : public engine::TextMetrics {
 public:
  engine::DeviceSize PixelsPerInch() override { return {72, 72}; }
  engine::FontMetrics Measure(std::string_view, int size, engine::FontStyle) override {
    // Whole-number arithmetic rounds down: size 10 gives a height of 1130 / 100 = 11 and a width
    // of 6 for every character.
    engine::FontMetrics metrics = {size * 113 / 100};
    metrics.widths.fill(size * 6 / 10);
    return metrics;
  }
};

long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  // Walks the status text word by word up to the label, so that the next read yields its number in
  // kilobytes. Without the label the stream has failed, and the result stays 0.
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  long kilobytes = 0;
  status >> kilobytes;
  return kilobytes * 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QuietHost host;
  support::ScriptedPrinter printer;
  CourierMetrics metrics;
  engine::tRenderer renderer(host, printer, metrics);

  // Taken once the renderer exists, so that its construction does not count. The peak never falls,
  // so the difference cannot be negative.
  const long idle = PeakResidentBytes();
  const auto start = std::chrono::steady_clock::now();
  if (!renderer.PrescanDocument(argv[1], nullptr)) return 1;
  const int result = renderer.MakePDF(nullptr, argv[2]);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  std::printf("%f %ld\n", taken.count(), PeakResidentBytes() - idle);
  return result;
}
