#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/renderer.h"
#include "previewer/model/document.h"
#include "previewer/model/search_results.h"
#include "previewer/model/viewer_screen.h"

namespace previewer {

// Keeps one page of one document on the screen, and sees to it that one pass runs at a time.
//
// A pass lets events run, so their handlers may call back. The page and the zoom can be asked for
// at any moment: the request is noted and met when the running work has ended, and only the
// drawing of a page that is no longer wanted is cut short for it. Everything else must wait until
// IsBusy is false. Failures are shown through the renderer's host.
class Viewer {
 public:
  // The renderer's target is the screen's page bitmap. The three must outlive the viewer.
  Viewer(engine::tRenderer& renderer, ViewerScreen& screen, LoadingProgress& loading, int zoom);
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;
  ~Viewer() { document_.CleanUpFiles(); }

  bool IsBusy() const { return jobs_ > 0 || renderer_.RenderBusy(); }
  engine::tRenderer& renderer() const { return renderer_; }
  const Document& document() const { return document_; }
  int TotalPages() const { return total_pages_; }
  int ShownPage() const { return std::max(1, std::min(wanted_page_, total_pages_)); }
  int ZoomPercent() const { return zoom_percent_; }
  const SearchResults& search_results() const { return search_results_; }

  // A page outside the document means the nearest one.
  void GoToPage(int page);
  // A zoom below 1 is refused, and after one too large for the bitmap the previous comes back.
  void SetZoom(int percent);
  // Draws the shown page again.
  void Render();

  // Cleans up after the present document and takes the next one, without loading it.
  void Store(Document next);
  // Loads the stored document and shows its first page.
  bool LoadFile() { return Load(1); }
  // Loads the document again and shows the same page, or the first when that page is gone.
  void Refresh() { Load(ShownPage()); }
  // Loads `next` and only then cleans up after the present document, which a failure leaves shown.
  bool Open(Document next);

  // Counts the pages again, and the hits of the renderer's search text with them.
  void Recount();
  // The same after a change of the printer or the print options.
  void Relayout();
  void SetPaperSize();

  // Called by every load that succeeds, before the pages are counted.
  std::function<void()> on_header_read = [] {};

  // Runs work that uses the renderer or lets events run, such as a print job, as busy.
  void RunJob(const std::function<void()>& job);

 private:
  bool Load(int page);
  void LeaveJob();
  void CatchUp();
  void ApplyZoom();
  void ScaleSheet();
  void CountPages();
  void DrawPage();
  void RunPass(std::string_view failure, const std::function<void(engine::TGauge*)>& pass);
  void CollectImagesToDelete();

  engine::tRenderer& renderer_;
  ViewerScreen& screen_;
  LoadingProgress& loading_;

  Document document_;
  int total_pages_ = 0;
  SearchResults search_results_;

  // Kept when a zoom gives fewer pages, so that the zooms typed on the way to 100 lose no place.
  int wanted_page_ = 1;
  int zoom_percent_;
  int applied_zoom_;

  int jobs_ = 0;
  bool drawing_ = false;
  bool RenderAgain = false;
  bool count_again_ = false;
};

}  // namespace previewer
