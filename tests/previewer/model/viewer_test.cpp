/*
 * Drives a viewer through paging, zooming, refreshing, searching and printing, and checks what
 * reaches the screen. The recording screen shares the rig's log with the renderer: drawing fills
 * the log, clearing the page empties it, and painting records its first entry, which names the
 * page. To make requests arrive in the middle of a pass, a test hooks the host's event handling
 * before it makes the call to be disturbed.
 */
#include "previewer/model/viewer.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "engine/support/renderer_rig.h"
#include "engine/text/str_funcs.h"
#include "previewer/model/navigation.h"

namespace previewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RecordingScreen final : public ViewerScreen, public LoadingProgress {
 public:
  explicit RecordingScreen(support::Log& bitmap) : bitmap_(bitmap) {}

  engine::TGauge& RenderGauge() override { return gauge_; }
  void SetPaperSize(const SheetLayout& layout) override {
    // Throwing before the assignment leaves the last accepted layout in `sheet`. At 8 units of
    // width per percent, a zoom of 1004 gives 8032 and fits, while 5000 would give 40,000.
    if (layout.image.width > 10'000) throw std::runtime_error("too large");
    sheet = layout;
  }
  void ClearPage() override { bitmap_.clear(); }
  void PaintPage() override { painted.push_back(bitmap_.empty() ? "" : bitmap_.front()); }
  void ShowCaption(const std::string& /*caption*/) override {}
  void ShowPageNumber(int number) override { page = number; }
  void ShowZoom(int percent) override { zoom = percent; }
  void ShowPageCount(int count) override { pages = count; }
  void ShowStatus(const std::string& text) override { status = text; }
  void BecameIdle() override {}

  engine::TGauge& Gauge() override { return gauge_; }
  void Loading() override {}
  void SetMessage(const std::string& /*text*/) override {}
  void DoneLoading() override {}
  void Hide() override {}

  SheetLayout sheet;
  std::vector<std::string> painted;  // The first thing drawn on each page that was shown.
  int page = 0;
  int pages = 0;
  int zoom = 100;
  std::string status;

 private:
  support::Log& bitmap_;
  support::PlainGauge gauge_;
};

// Long enough for every page to let events run.
std::string Pages(int count, const std::string& word = "p") {
  std::string text;
  for (int page = 1; page <= count; ++page) {
    text += (page > 1 ? "{PAGE}" : "") + word + std::to_string(page);
    text += engine::StrRepeat("\r\nfiller", 200);
  }
  return text;
}

class ViewerTest : public testing::Test, public support::RendererRig {
 protected:
  bool Open(const std::string& name, const std::string& text, bool delete_afterwards = false) {
    return viewer.Open({folder.Write(name, text), delete_afterwards});
  }

  // Runs `event` once, the next time that a pass lets events run.
  void DuringNextPass(std::function<void()> event) {
    // The event is emptied before it runs, so a pass that it starts itself can't run it again.
    // Events handled while no pass is busy leave it waiting.
    host.on_events = [this, event = std::move(event)]() mutable {
      if (renderer.RenderBusy() && event) std::exchange(event, nullptr)();
    };
  }

  const std::string& Shown() const { return screen.painted.back(); }

  RecordingScreen screen{log};
  Viewer viewer{renderer, screen, screen, 100};
};

// The cases build on each other. After "x7", where the letter is skipped, "n" and a number too
// large for an int leave page 7 on view; "0" and "9" go to the nearest of the 8 pages.
TEST_F(ViewerTest, PageBoxAlwaysEndsOnThePageOnView) {
  Open("a.qm", Pages(8));
  const std::pair<const char*, int> cases[] = {
      {"3", 3}, {"x7", 7}, {"n", 7}, {"99999999999", 7}, {"0", 1}, {"9", 8}, {"", 8},
  };
  for (const auto& [text, page] : cases) {
    edtPageChange(viewer, text);
    EXPECT_EQ(screen.page, page) << text;
    EXPECT_THAT(Shown(), HasSubstr("'p" + std::to_string(page) + "'")) << text;
  }
}

TEST_F(ViewerTest, ZoomIsTakenAsAPercentageOrRefused) {
  Open("a.qm", Pages(1));
  const std::pair<const char*, int> cases[] = {
      {"50", 50},           {"0", 50}, {"f", 50}, {"5", 5}, {"1004", 1004}, {"5000", 1004},
      {"2147483647", 1004},
  };
  for (const auto& [text, zoom] : cases) {
    edtZoomChange(viewer, text);
    EXPECT_EQ(screen.zoom, zoom) << text;
    EXPECT_EQ(screen.sheet.image.width, 8 * zoom) << text;
  }
  EXPECT_THAT(host.messages, IsEmpty());
}

// The two ways down have different floors: ZoomOut stops at 5, spinning down at 10, which even
// lifts a zoom of 5.
TEST_F(ViewerTest, ZoomStepsStopAtTheirFloors) {
  viewer.SetZoom(8);
  ZoomOut(viewer);
  EXPECT_EQ(screen.zoom, 5);
  SpinZoom(viewer, false);
  SpinZoom(viewer, false);
  EXPECT_EQ(screen.zoom, 10);
  SpinZoom(viewer, true);
  ZoomIn(viewer);
  EXPECT_EQ(screen.zoom, 16);
}

TEST_F(ViewerTest, CountFollowsThePaperAndThePlaceSurvivesAShorterLayout) {
  const std::string lines = "{SPAN PAGINATE}" + engine::StrRepeat("line\r\n", 400);
  Open("upright.qm", lines);
  const int upright = screen.pages;
  Open("wide.qm", "{INIT VER=1 ORIENTATION=LANDSCAPE}" + lines);
  const int wide = screen.pages;
  EXPECT_GT(wide, upright);

  viewer.GoToPage(wide);
  renderer.Cpi10Size = 4;
  viewer.Relayout();
  EXPECT_LT(screen.pages, wide);
  // The page asked for is kept apart from the page shown: the shorter layout shows its last page,
  // and once the old size is back the view returns to page `wide`.
  EXPECT_EQ(screen.page, screen.pages);
  renderer.Cpi10Size = 12;
  viewer.Relayout();
  EXPECT_EQ(screen.page, wide);
}

TEST_F(ViewerTest, PagingDuringADrawingShowsOnlyTheLastPageAskedFor) {
  Open("a.qm", Pages(5));
  screen.painted.clear();
  DuringNextPass([&] {
    viewer.GoToPage(3);
    viewer.GoToPage(4);
  });
  viewer.GoToPage(2);
  EXPECT_THAT(screen.painted, ElementsAre(HasSubstr("'p4'")));
}

TEST_F(ViewerTest, PagingAndZoomingWaitForTheCount) {
  // Set before Open, so the requests arrive while it is still working. The count must reach 5 all
  // the same, and the zoom then gives 8 * 50 = 400.
  DuringNextPass([&] {
    viewer.GoToPage(2);
    viewer.SetZoom(50);
  });
  Open("a.qm", Pages(5));
  EXPECT_EQ(screen.pages, 5);
  EXPECT_EQ(screen.sheet.image.width, 400);
}

TEST_F(ViewerTest, PagingAndZoomingLeaveAPrintJobAlone) {
  Open("a.qm", Pages(3));
  const auto print = [&] {
    printer.log.clear();
    viewer.RunJob([&] { renderer.Print(nullptr); });
    return printer.log;
  };
  // The yardstick for the second job, which must print the same. The requests made during that job
  // take effect once it is over: page 2 at half the width.
  const support::Log undisturbed = print();
  DuringNextPass([&] {
    viewer.GoToPage(2);
    viewer.SetZoom(50);
  });
  EXPECT_EQ(print(), undisturbed);
  EXPECT_THAT(Shown(), HasSubstr("'p2'"));
  EXPECT_EQ(screen.sheet.image.width, 400);
}

TEST_F(ViewerTest, RefreshKeepsThePageWhileItExists) {
  Open("a.qm", Pages(7));
  viewer.GoToPage(7);
  folder.Write("a.qm", Pages(8, "new"));
  viewer.Refresh();
  EXPECT_THAT(Shown(), HasSubstr("'new7'"));
  // Page 7 is gone from the shorter file. A refresh then starts at page 1, whereas Relayout goes
  // to the last page.
  folder.Write("a.qm", Pages(5));
  viewer.Refresh();
  EXPECT_THAT(Shown(), HasSubstr("'p1'"));
  EXPECT_EQ(screen.page, 1);
}

TEST_F(ViewerTest, ADocumentIsCleanedUpOnlyOnceAnotherHasLoaded) {
  const std::string picture = folder.Write("picture.bmp", "BM");
  Open("a.qm", Pages(2), true);
  viewer.renderer().ImagesToDelete = {picture};
  viewer.GoToPage(2);

  EXPECT_FALSE(viewer.Open({folder.Path("missing.qm"), false}));
  viewer.GoToPage(1);
  EXPECT_THAT(Shown(), HasSubstr("'p1'"));
  // Reopening a.qm spares it and its picture, but the new `false` doesn't cancel the earlier wish
  // to delete: both files go when b.qm loads.
  EXPECT_TRUE(viewer.Open({folder.Path("a.qm"), false}));
  EXPECT_EQ(folder.Snapshot().size(), 2);

  Open("b.qm", "b");
  EXPECT_THAT(folder.Snapshot(), ElementsAre(testing::Key("b.qm")));
}

TEST_F(ViewerTest, HitsAreFoundPastPage999AndFollowTheDocument) {
  // Page 1 has one hit, the 1200 "x" pages have none and page 1202 has two, so three hits give two
  // page numbers. The search ignores case and the blanks around its text.
  Open("a.qm", "hit{PAGE}" + engine::StrRepeat("x{PAGE}\r\n", 1200) + "HIT hit");
  renderer.SearchText = " hit ";
  viewer.Recount();
  EXPECT_EQ(screen.status,
            "3 Occurances Found on Pages 1,1202"
            "    (Press \"N\" for next page with an occurance on it)");
  EXPECT_EQ(viewer.search_results().PageAfter(1), 1202);
  EXPECT_EQ(viewer.search_results().PageAfter(1202), std::nullopt);

  Open("b.qm", "one hit");
  EXPECT_EQ(screen.status, "1 Occurance Found");
}

}  // namespace
}  // namespace previewer
