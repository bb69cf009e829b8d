/*
 * Runs loading, counting and drawing as jobs that may nest, with jobs_ as their depth. Requests
 * that arrive meanwhile only raise RenderAgain and count_again_, and CatchUp works these off,
 * applying the zoom and counting before it draws. The outermost job calls CatchUp at its end, and
 * Load also calls it while its progress window is still up. Image files named by the renderer are
 * handed to the document, whose clean-up removes them.
 */
#include "previewer/model/viewer.h"

#include <exception>
#include <utility>

#include "base/scope_guard.h"
#include "engine/text/str_funcs.h"

namespace previewer {
namespace {

// The renderer reads a number above 10 as a percentage, and any other as a factor.
double ScaleArgument(int percent) { return percent > 10 ? percent : percent * 0.01; }

}  // namespace

Viewer::Viewer(engine::tRenderer& renderer, ViewerScreen& screen, LoadingProgress& loading,
               int zoom)
    : renderer_(renderer),
      screen_(screen),
      loading_(loading),
      zoom_percent_(zoom),
      applied_zoom_(zoom) {}

void Viewer::GoToPage(int page) {
  const int previous = ShownPage();
  // Only the upper end is limited here; ShownPage takes care of numbers below 1. On the last of 10
  // pages, asking for 99 corrects the box to 10 and draws nothing.
  wanted_page_ = std::min(page, total_pages_);
  screen_.ShowPageNumber(ShownPage());
  if (ShownPage() != previous) Render();
}

void Viewer::SetZoom(int percent) {
  const bool changes = percent >= 1 && percent != zoom_percent_;
  // Only noted here: applied_zoom_ keeps the old value until ApplyZoom, which may have to return
  // to it.
  if (changes) zoom_percent_ = percent;
  screen_.ShowZoom(zoom_percent_);
  if (changes) Recount();
}

void Viewer::Render() {
  // The flag must be up before the drawing is stopped, since DrawPage and CatchUp read it to tell
  // that another round is due.
  RenderAgain = true;
  if (drawing_) renderer_.StopRendering();
  // The job is empty because RunJob itself calls CatchUp. When busy, the flag waits for the
  // running job.
  if (!IsBusy()) RunJob([] {});
}

void Viewer::Store(Document next) {
  // Must precede the assignment, which would discard the list of files to delete.
  document_.CleanUpFiles();
  document_ = std::move(next);
  renderer_.DocFileName = document_.DocPath();
  renderer_.DocIsRemote = document_.IsFetched();
}

bool Viewer::Open(Document next) {
  bool loaded = false;
  // The outer job keeps the viewer busy until the exchange is settled, so BecameIdle is not called
  // between the load and the clean-up.
  RunJob([&] {
    Document previous = std::exchange(document_, std::move(next));
    loaded = LoadFile();
    if (!loaded) {
      // `next` is still the stored document here, so Store cleans up after it while putting the
      // previous one back.
      Store(std::move(previous));
    } else if (!document_.Continues(previous)) {
      previous.CleanUpFiles();
    }
  });
  return loaded;
}

void Viewer::Recount() {
  count_again_ = true;
  Render();
}

void Viewer::Relayout() {
  RunJob([this] {
    renderer_.GetCapacities();
    // Within a job this only raises the flags; the counting and drawing follow when RunJob catches
    // up.
    Recount();
  });
}

void Viewer::SetPaperSize() {
  try {
    ScaleSheet();
  } catch (const std::exception& failure) {
    renderer_.host().ShowMessage(failure.what(), "Error Getting Paper Size",
                                 engine::MessageButtons::kOk);
  }
}

void Viewer::RunJob(const std::function<void()>& job) {
  ++jobs_;
  // A guard, so that the depth also goes down when the job throws.
  const base::ScopeExit leave([this] { LeaveJob(); });
  job();
  CollectImagesToDelete();
  // jobs_ is still 1 during this call, so requests made from its passes are noted for the loop and
  // start no second one.
  if (jobs_ == 1) CatchUp();
}

void Viewer::LeaveJob() {
  if (--jobs_ == 0) screen_.BecameIdle();
}

bool Viewer::Load(int page) {
  bool loaded = false;
  RunJob([&] {
    loading_.Loading();
    loading_.SetMessage("");
    renderer_.DocIsRemote = document_.IsFetched();
    loaded = renderer_.PrescanDocument(document_.DocPath(), &loading_.Gauge());
    // A failed load leaves here with the page count and the wanted page untouched.
    if (!loaded) return loading_.Hide();

    loading_.SetMessage("Finishing...");
    screen_.RenderGauge().SetMaxValue(loading_.Gauge().MaxValue());
    on_header_read();
    renderer_.GetCapacities();
    ApplyZoom();

    loading_.SetMessage("Counting Pages...");
    CountPages();
    // Unlike GoToPage, a page past the end means the first: page 7 of a document that now has 5
    // becomes 1.
    wanted_page_ = page <= total_pages_ ? page : 1;
    screen_.ShowCaption(document_.DocPath() + " -- Quillmar");
    RenderAgain = true;
    CatchUp();
    loading_.DoneLoading();
  });
  return loaded;
}

// Meets what has been asked for, and then what was asked for while that ran.
void Viewer::CatchUp() {
  // Each flag is cleared before its work starts, so a request made during that work raises it
  // again and gets another round.
  while (std::exchange(RenderAgain, false)) {
    if (std::exchange(count_again_, false)) {
      ApplyZoom();
      CountPages();
      RenderAgain = true;
    } else {
      DrawPage();
    }
  }
}

void Viewer::ApplyZoom() {
  const int previous = std::exchange(applied_zoom_, zoom_percent_);
  try {
    ScaleSheet();
  } catch (const std::exception&) {
    // If 100 is followed by a zoom too large for the bitmap, both values return to 100. The sheet
    // is then scaled again, because the renderer had already been given the failed scale.
    // SetPaperSize shows a second failure instead of throwing it.
    applied_zoom_ = zoom_percent_ = previous;
    screen_.ShowZoom(zoom_percent_);
    SetPaperSize();
  }
}

void Viewer::ScaleSheet() {
  renderer_.SetScale(ScaleArgument(applied_zoom_));
  screen_.SetPaperSize(
      SheetLayout::For({renderer_.PpiX, renderer_.PpiY, renderer_.OffsetXIn, renderer_.OffsetYIn,
                        renderer_.PageWidthPx, renderer_.PageHeightPx}));
}

void Viewer::CountPages() {
  // These stay at zero and empty when the pass fails or there is no file, so the results of an
  // earlier count do not linger.
  int pages = 0;
  SearchResults results;
  RunPass("x: Error Counting Pages ", [&](engine::TGauge* gauge) {
    pages = renderer_.PageCount(gauge);
    results = {renderer_.HitCount, renderer_.HitPages};
  });
  total_pages_ = pages;
  search_results_ = std::move(results);
  screen_.ShowPageCount(pages);
  screen_.ShowStatus(engine::StrIsBlank(renderer_.SearchText) ? "" : search_results_.Summary());
}

void Viewer::DrawPage() {
  const int page = ShownPage();
  screen_.ShowPageNumber(page);
  screen_.ClearPage();
  RunPass("x: Error Rendering ", [&](engine::TGauge* gauge) {
    screen_.ShowCaption(document_.DocPath() + " -- Quillmar Previewer");
    // Set just around the drawing, so that Render does not cut a counting pass short.
    const base::ScopedValue drawing(drawing_, true);
    renderer_.RenderFile(gauge, page, page);
  });
  // With another request pending this picture is out of date, and the next round paints instead.
  if (!RenderAgain) screen_.PaintPage();
}

void Viewer::RunPass(std::string_view failure, const std::function<void(engine::TGauge*)>& pass) {
  if (!document_.IsFile()) return;
  engine::TGauge& gauge = screen_.RenderGauge();
  // Failures end here as a message, so CatchUp can go on to later requests, and the gauge is
  // filled even after a pass that broke off.
  try {
    pass(&gauge);
  } catch (const std::exception& error) {
    const std::string caption = std::string(failure) + document_.DocPath() +
                                "\r\n(area:" + std::to_string(renderer_.StepCode) + ")";
    renderer_.host().ShowMessage(error.what(), caption, engine::MessageButtons::kOk);
  }
  gauge.SetProgress(gauge.MaxValue());
  CollectImagesToDelete();
}

// The renderer's list holds what one pass has drawn; the document's holds what all of them have.
void Viewer::CollectImagesToDelete() {
  // Taking the list leaves the renderer's empty, so the next collection sees only new files.
  for (const std::string& image : std::exchange(renderer_.ImagesToDelete, {})) {
    document_.DeleteAfterwards(image);
  }
}

}  // namespace previewer
