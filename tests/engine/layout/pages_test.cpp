/*
 * Checks how a document is divided into pages and how single pages are drawn. Load writes the
 * document and returns its page count, and Draw returns the logged drawing calls as one text, for
 * a range of pages or for the whole document. A page drawn alone may start from a checkpoint kept
 * by an earlier layout, so several tests compare pages drawn one by one with a complete drawing,
 * also after the file has changed. The rest covers page numbers, search hits, event handlers that
 * interfere, and faults in tags and files.
 */
#include <algorithm>
#include <filesystem>

#include "base/file_system.h"
#include "engine/drawing_cases.h"
#include "engine/file_editor.h"
#include "engine/text/str_funcs.h"
#include "support/memory_file_system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using PagesTest = RendererTest;

TEST_F(PagesTest, APageBeginsOnlyWhenThereIsSomethingToPutOnIt) {
  // Two page tags in a row leave an empty page between them, but two form feeds in a row make one
  // break, as the second is taken as part of the same line end. So "a\f\fb\r\fc" has the pages a,
  // b and c. Spaces and line ends after the last break begin no page, whereas a space on a last
  // line without a line end does.
  const std::pair<std::string, int> cases[] = {
      {"", 1},
      {"a{page}b{PAGE}c{PAGE}d", 4},
      {"a{PAGE }b", 1},
      {"a{PAGE}  \r\n\r\n\r\n", 1},
      {"a{PAGE}\r\n ", 2},
      {"{PAGE}{PAGE}a", 3},
      {"a\f\fb\r\fc", 3},
      {std::string(5000, 'x') + "\fb", 2},
      {"{SPAN LPI=2 HEIGHT=0.1 PAGINATE}a\r\nb\r\nc", 3},
  };
  for (const auto& [document, pages] : cases) EXPECT_EQ(Load(document), pages) << document;
  EXPECT_THAT(log, IsEmpty()) << "Counting paints nothing.";
}

TEST_F(PagesTest, PaginationGivesTheSameLinesOnEveryPage) {
  // Twenty neighbouring heights are tried, because the rounding of line positions differs between
  // them and a line could slip to another page at some of them.
  for (int height = 3100; height < 3120; ++height) {
    printer.caps[DeviceCap::kPrintableHeight] = height;
    EXPECT_EQ(Load("{INIT LPP=66 PAGINATE}" + StrRepeat("a\r\n", 65 * 2)), 2);
    Draw(2, 2);
    // Each line logs one entry, so 65 here means that page 1 took the other 65 of the 130 lines.
    EXPECT_EQ(log.size(), 65) << height;
  }
  Load("{SPAN HEIGHT=0.3 PAGINATE ALIGN=RIGHT}a\r\nb");
  // The alignment carries over to page 2 while the height starts again at the top. A letter is 10
  // wide and the page 800, hence 790.
  EXPECT_EQ(Draw(2, 2), "'b' 790,0");
}

// Long enough for later pages to be drawn from checkpoints.
TEST_F(PagesTest, APageDrawnAloneLooksAsInTheWholeDocument) {
  // Leaves fonts, styles, spans and positions open across line and page ends, since a page drawn
  // alone has to start with them. The picture data holds a form feed and a tag that must stay
  // without effect.
  const std::string block =
      "{FIELD CODE=PAGE}{FONT SIZE=18}bare feed\nmore{LINETO TO=1,}\xB3{/FONT}{SPAN LEFT=1}{B}\r\n"
      "{IMG DATALEN=6 DATA=\"\f{I}\r\n\"}after\r\n{FIELD CODE=WHITE}{ALIGN=RIGHT}x\ny{/ALIGN}\r\n" +
      StrRepeat(std::string(700, '-') + "\r\n", 3) + "{LINE TO=0,0}{/SPAN}{I}\r\n";
  // A block has over 2,100 bytes, so sixty of them make more than 126,000 and stretch over several
  // checkpoints 16 KiB apart.
  const int pages = Load("{INIT LPP=9 PAGINATE}{FIELD CODE=PAGE START=7}" + StrRepeat(block, 60));
  ASSERT_GT(pages, 5);

  const std::string whole = Draw();
  support::Log alone;
  for (int page = 1; page <= pages; ++page) {
    alone.push_back(Draw(page, page));
    EXPECT_EQ(renderer.RenderPage, page);
  }
  // A page that draws nothing gives an empty text, for which the complete drawing has no
  // counterpart.
  std::erase(alone, "");
  EXPECT_EQ(support::Join(alone), whole);
}

// An application may write its report again at once and at the same size, so that neither the size
// nor the time stamp tells; loading it again must. The rewrites lie before, among and after the
// first layout's checkpoints. A line that ends in a bare LF looks one byte ahead for a second
// line-end byte, so a form feed written where a checkpoint lies changes the state kept there.
TEST_F(PagesTest, ALoadFollowsARewriteThatKeepsSizeAndTime) {
  // 25 pages of ten lines with 202 bytes each make over 50,000 bytes, enough for more than one
  // checkpoint.
  const std::string crlf =
      "{CPI10}" + StrRepeat(StrRepeat(std::string(200, 'x') + "\r\n", 10) + "\f", 25) + "end";
  const std::string bare_lf =
      "{INIT LPP=30 PAGINATE}\n" + StrRepeat(std::string(200, 'x') + "\n", 400);
  // Where the checkpoints after the first lie: at the first line that begins 16 KiB past the one
  // before.
  const auto checkpoint_after = [&](std::size_t offset) {
    return bare_lf.find('\n', offset + 16 * 1024 - 1) + 1;
  };
  const std::tuple<std::string_view, std::size_t, std::string_view> rewrites[] = {
      {crlf, 1, "CPI17"},
      {crlf, crlf.find('\f'), " "},
      {crlf, crlf.size() / 2, "\f"},
      {crlf, crlf.size() - 3, "END"},
      {bare_lf, checkpoint_after(0), "\f"},
      {bare_lf, checkpoint_after(checkpoint_after(0)), "\f"},
  };
  const std::string path = folder.Path("doc.qm");
  for (const auto& [document, at, text] : rewrites) {
    SCOPED_TRACE(at);
    const int first_pages = Load(document);
    // Drawing every page first makes sure that the old layout has been used before the file
    // changes.
    for (int page = 1; page <= first_pages; ++page) Draw(page, page);
    const auto written = std::filesystem::last_write_time(path);
    std::string rewritten(document);
    folder.Write("doc.qm", rewritten.replace(at, text.size(), text));
    // The replacement has the same length as what it replaces, and with the old time put back only
    // the content differs.
    std::filesystem::last_write_time(path, written);

    const int pages = Reload();
    support::Log alone;
    for (int page = 1; page <= pages; ++page) alone.push_back(Draw(page, page));
    std::erase(alone, "");
    EXPECT_EQ(support::Join(alone), Draw());
  }
}

TEST_F(PagesTest, ALatePageNeedsNoLayoutOfThoseBeforeUntilSomethingChanges) {
  Load(StrRepeat("{CPI10}" + StrRepeat(std::string(60, 'x') + "\r\n", 40) + "\f", 200) + "end");
  int events = 0;
  host.on_events = [&] { ++events; };
  EXPECT_EQ(Draw(201, 201), "'end' 0,0");
  // Events stand for work done: laying out the 200 pages before this one would raise far more than
  // ten.
  EXPECT_LT(events, 10);

  // A changed font size makes the kept layout stale without a new load; so does the rewritten file
  // below, which has no page 201 any more.
  renderer.Cpi10Size = 24;
  EXPECT_EQ(Draw(201, 201), "'end' 0,0 size=24");
  folder.Write("doc.qm", "{PAGE}short");
  EXPECT_EQ(Draw(201, 201), "");
}

TEST_F(PagesTest, PageFieldsCountOnFromTheirStart) {
  Load(
      "{FIELD CODE=PAGE START=13}\f{FIELD CODE=PAGENUM STYLE=i START=X}\f"
      "<{FIELD CODE=PAGE START=27 STYLE=LOWER-ALPHA}>\f{FIELD CODE=PAGE STYLE=LOWERROMAN}\f"
      "{FIELD CODE=PAGE STYLE=ABC}  ");
  // Page 1 starts at 13, so page 2 shows 14, and its START=X changes nothing. Page 3 starts again
  // at 27, from which pages 4 and 5 count on to 28 and 29.
  EXPECT_EQ(Draw(2, 5), "'XIV' 0,0 | '<' 0,0 | 'ba>' 10,0 | 'xxviii' 0,0 | 'BC  ' 0,0");
}

TEST_F(PagesTest, HitsAreReportedOnThePagesWhereTheyAreDrawn) {
  renderer.SearchText = " cat ";
  Load(
      "{SPAN NAME=cat LPI=1 HEIGHT=3 PAGINATE}Cat cat\r\n\r\ncat{PAGE}-{PAGE}cat\f"
      "{IMG DATALEN=5 DATA=\"\ncat\n\"}");
  // Page 1 has two hits but is listed once, hence four hits on three pages. The spaces around the
  // search text are dropped, and neither the span's name nor the picture data is searched.
  EXPECT_THAT(renderer.HitPages, ElementsAre(1, 2, 4));
  EXPECT_EQ(renderer.HitCount, 4);

  renderer.MatchCase = true;
  Load("Cat{PAGE}a cat!");
  EXPECT_EQ(Draw(1, 1), "'Cat' 0,0");
  // "a " takes two letters of 10, so the fill behind "cat" runs from 20 to 50.
  EXPECT_EQ(Draw(2, 2),
            "Rect 0,0 800,20 style=5 brush=00FFFF fill=0 | "
            "Rect 0,0 800,20 style=5 brush=00FF00 fill=5 | 'a ' 0,0 | "
            "Fill 20,0 50,20 brush=FFFF00 fill=0 | 'cat' 20,0 | '!' 50,0");
}

TEST_F(PagesTest, HighlightingMovesNoText) {
  renderer.SearchText = "cat";
  // Text is measured as a whole before a hit splits it: "cat, a cat" is 100 wide and centred on
  // 200, so its parts start at 150, 180 and 220. The right-aligned "a cat" is 50 wide and ends at
  // 200, hence 150.
  const std::pair<std::string, std::string> cases[] = {
      {"{ALIGN=CENTER}{GOTO X=2}cat, a cat{I}bc",
       "'cat' 150,0 | ', a ' 180,0 | 'cat' 220,0 | 'bc' 240,0 italic"},
      {"{ALIGN=RIGHT}{GOTO X=2}a cat ", "'a ' 150,0 | 'cat' 170,0"},
      {StrRepeat("{FONT}", 60) + "{I}cat!", "'cat' 0,0 italic | '!' 30,0 italic"},
  };
  for (const auto& [document, texts] : cases) {
    Load(document);
    Draw();
    // The marks of the hits are left out, since only the places of the text are compared.
    std::erase_if(log, [](const std::string& entry) { return !entry.starts_with('\''); });
    EXPECT_EQ(support::Join(log), texts);
  }
}

TEST_F(PagesTest, EventHandlersCanStopAPassButNotDisturbIt) {
  Load(StrRepeat("a\r\n", 200));
  const std::string undisturbed = Draw();

  support::Log other;
  // While a pass runs, a second one is refused, and a new scale or canvas must not reach the pages
  // still being drawn.
  host.on_events = [&] {
    EXPECT_FALSE(renderer.RenderFile(nullptr, 1, 1));
    EXPECT_FALSE(renderer.PrescanDocument("other", nullptr));
    renderer.SetScale(3);
    renderer.SetCanvas(std::make_unique<support::RecordingCanvas>(other));
  };
  EXPECT_EQ(Draw(), undisturbed);

  host.on_events = [&] { renderer.StopRendering(); };
  EXPECT_FALSE(renderer.RenderFile(nullptr, 0, 0));
  EXPECT_LT(other.size(), 200);
  EXPECT_FALSE(renderer.RenderBusy());
}

TEST_F(PagesTest, AFaultyTagIsReportedWithItsPageAndTheLineGoesOn) {
  Load("a\f{FONT SIZE=24 DIR=-}b{FONT DIR=-}{LINE DIR=1-2}c");
  Draw(1, 1);
  EXPECT_THAT(host.messages, IsEmpty());
  EXPECT_EQ(Draw(2, 2), "'b' 0,-20 size=24 | 'c' 20,-20 size=24");
  // Three tags are faulty, but the second FONT fault has the same wording as the first and is not
  // reported again.
  EXPECT_THAT(host.messages,
              ElementsAre("Error in tRenderer.Render:{FONT}: \"-\" is not a whole number.",
                          StartsWith("Error in tRenderer.Render:{LINE}")));

  host.messages.clear();
  std::string faults;
  // Each number makes a different message, so it is the limit of ten that holds them back and not
  // the check for repeats.
  for (int i = 0; i < 100; ++i) faults += "{FONT DIR=--" + std::to_string(i) + "}";
  Load(faults);
  Draw();
  EXPECT_EQ(host.messages.size(), 10);
}

TEST_F(PagesTest, AHugeLineLosesNothing) {
  Load(StrRepeat("a{B}{/B}", 20'000) + std::string(100'000, 'a') + "{B}\r\nb");
  const std::string drawing = Draw();
  // The log contains the letter "a" only in drawn text, as "bold" has none, so 20,000 and 100,000
  // must add up exactly.
  EXPECT_EQ(std::ranges::count(drawing, 'a'), 120'000);
  EXPECT_EQ(log.back(), "'b' 0,20");
}

TEST_F(PagesTest, AMissingDocumentDrawsNothingAndALockedOneIsReported) {
  Load("a\fb");
  // Copied first, because the failed drawing below empties DocFileName.
  const std::string path = renderer.DocFileName;
  {
    const auto lock = base::Files().Open(path, base::OpenMode::kRead, base::Sharing::kExclusive);
    EXPECT_FALSE(renderer.RenderFile(nullptr, 1, 1));
    EXPECT_THAT(host.messages,
                ElementsAre(StartsWith("Cannot Open File: Error opening \"" + path)));
    EXPECT_EQ(renderer.DocFileName, "");
  }
  // A file that is gone counts as an empty document of one page, without a message; the one
  // message left is that of the lock.
  renderer.DocFileName = path + ".gone";
  EXPECT_TRUE(renderer.RenderFile(nullptr, 1, 1));
  EXPECT_EQ(renderer.PageCount(), 1);
  EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(PagesTest, AFailureToReadIsReportedAndPassedOn) {
  support::MemoryFileSystem files;
  Load("a");
  files.reads_fail = true;
  // The drawing pass reports the failure and also throws it, while the prescan and the editor
  // report it and return false.
  EXPECT_THROW(renderer.RenderFile(nullptr, 1, 1), std::runtime_error);
  EXPECT_FALSE(renderer.RenderBusy());
  EXPECT_FALSE(renderer.PrescanDocument(renderer.DocFileName, nullptr));
  EXPECT_FALSE(tFileEditor(renderer).LoadText());
  EXPECT_THAT(host.messages,
              ElementsAre(StartsWith("Cannot Read File: Error reading from file \""),
                          AllOf(StartsWith("Error Reading File: "), HasSubstr("\r\nLine #: 0\r\n")),
                          StartsWith("Error Editing Text: Error Reading File \"")));
}

TEST_F(PagesTest, TheTestPatternLiesUnderTheDocument) {
  Load("a");
  renderer.ToggleTestPattern();
  EXPECT_THAT(Draw(), StartsWith("Line 0,1049 0,0 pen=FF0000"));
  // The text is logged after the pattern and so is drawn over it.
  EXPECT_EQ(log.back(), "'a' 0,0");
  renderer.ToggleTestPattern();
  EXPECT_EQ(Draw(), "'a' 0,0");
}

}  // namespace
}  // namespace engine
