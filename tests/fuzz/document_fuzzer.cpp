// Takes any bytes for a document: previews it, annotates it, prints it and exports it. Besides
// surviving, the engine must keep the promises that hold for every document.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/whole_file.h"
#include "engine/document/document_map.h"
#include "engine/file_editor.h"
#include "engine/support/renderer_rig.h"
#include "support/memory_file_system.h"

namespace {

// Each compared page is drawn twice, so the limit bounds the time spent on a document with many
// pages.
constexpr int kMostPagesCompared = 8;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Copies rather than views, because the editor's text changes before the two lists are compared.
std::vector<std::string> PicturesOf(const std::string& document) {
  std::vector<std::string> pictures;
  for (const engine::ByteRange& range : engine::FindInlineData(document)) {
    pictures.push_back(document.substr(range.offset, range.size));
  }
  return pictures;
}

class Exercise {
 public:
  explicit Exercise(std::string_view document) {
    base::ReplaceWholeFile("doc", document);
    // The canvas writes to log_, which the checks read and empty between runs.
    renderer_.SetCanvas(std::make_unique<support::RecordingCanvas>(log_));
    Require(renderer_.PrescanDocument("doc", nullptr));
    renderer_.GetCapacities();
    pages_ = renderer_.PageCount();
  }

  // Draws the first pages in one run and then one by one. Both logs must agree, so a page drawn
  // alone has to start with whatever the pages before it left in force.
  void CheckPagesAloneMakeTheWhole() {
    const int last = std::min(pages_, kMostPagesCompared);
    Require(renderer_.RenderFile(nullptr, 1, last));
    // Takes the log and leaves it empty, so that the second run is recorded by itself.
    const support::Log whole = std::exchange(log_, {});
    for (int page = 1; page <= last; ++page) Require(renderer_.RenderFile(nullptr, page, page));
    Require(log_ == whole);
  }

  void CheckAnAnnotationLandsOnItsPage() {
    // The middle page, rounded up: 1 of 1, 3 of 5.
    const int page = (pages_ + 1) / 2;
    engine::tFileEditor editor(renderer_);
    Require(editor.LoadText());
    const std::vector<std::string> pictures = PicturesOf(editor.DocText);
    editor.InsertTextAtPage("{SPAN TOP=1 LEFT=1 ALIGN=LEFT}note{/SPAN}", page);
    Require(editor.SaveText());
    Require(PicturesOf(editor.DocText) == pictures);

    // The note must not add a page, or the page number chosen above would no longer fit.
    Require(renderer_.PageCount() == pages_);
    // Emptied so that the note found below can only come from drawing this one page.
    log_.clear();
    renderer_.RenderFile(nullptr, page, page);
    Require(base::Contains(support::Join(log_), "'note'"));
  }

  void SearchPrintAndExport() {
    // Set before printing and exporting so that both run with a search in force.
    renderer_.SearchText = "a";
    renderer_.Print(nullptr);
    // The job must have been closed, whatever the document held.
    Require(printer_.log.back() == "EndDoc");
    Require(renderer_.MakePDF(nullptr, "out") == 0);
  }

 private:
  // Also keeps the pictures that a document names off the real disk.
  support::MemoryFileSystem files_;
  support::Log log_;
  support::RecordingHost host_;
  support::ScriptedPrinter printer_;
  support::FixedMetrics metrics_;
  // Members are built in the order they are declared, so the host, printer and metrics must stay
  // above the renderer that receives them.
  engine::tRenderer renderer_{host_, printer_, metrics_};
  int pages_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Exercise exercise({reinterpret_cast<const char*>(data), size});
  // The pages are compared before the next check, which saves a note into the document; printing
  // and exporting then use the annotated version.
  exercise.CheckPagesAloneMakeTheWhole();
  exercise.CheckAnAnnotationLandsOnItsPage();
  exercise.SearchPrintAndExport();
  return 0;
}
