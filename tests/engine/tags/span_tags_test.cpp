/*
 * Checks where SPAN and its relatives place their area, and what returns to its former state when
 * a span closes. Each case draws text or shapes inside the span and reads the result from the log
 * of drawing calls. The page is 850 by 1100 pixels with drawing starting 25 pixels in, so a page
 * position of 1 inch is logged as 75. Tags that fail are reported to the host as messages while
 * the rest of the document is still drawn.
 */
#include "engine/drawing_cases.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using SpanTest = RendererTest;

TEST_F(SpanTest, AttributesPlaceTheSpan) {
  // RIGHT and BOTTOM are insets from the far edges: 850-100-25 gives 725 and 1100-200-25 gives
  // 875. With PRINTABLE they count from the printable area instead, so BOTTOM=1 gives 1025-100, or
  // 925. A header fills the top margin, 100-25, and ignores LEFT.
  const std::pair<std::string, std::string> cases[] = {
      {"{SPAN LEFT=1in TOP=2in WIDTH=3in HEIGHT=1in}", "75,175 375,275"},
      {"{DIV RIGHT=1 BOTTOM=2}", "0,0 725,875"},
      {"{SPAN PRINTABLE}", "0,0 775,1025"},
      {"{SPAN PRINTABLE LEFT=1 BOTTOM=1}", "100,0 775,925"},
      {"{SPAN LEFT=1 RIGHT=1}{SPAN RELATIVE LEFT=0.5 RIGHT=0.5}", "125,0 675,1050"},
      {"{GOTO X=1 Y=3}{SPAN TOP=HERE LEFT=HERE HEIGHT=HERE}", "100,300 800,1050"},
      {"{SPAN WIDTH=50% PAD-LEFT=0.25 PAD-RIGHT=0.5 PAD-TOP=1 PAD-BOTTOM=2}", "25,100 350,850"},
      {"{INIT TOP=1 BOTTOM=1}{HEADER LEFT=3}", "0,0 800,75"},
      {"{HEADER HEIGHT=0.5 REPEAT=Y}", "0,0 800,50"},
      {"{INIT LEFT=1 BOTTOM=1}{FOOTER}", "75,975 800,1025"},
      {"{FOOTER HEIGHT=0.5}", "0,975 800,1025"},
  };
  for (const auto& [tags, corners] : cases) {
    // A rectangle drawn from corner to corner makes the span's edges visible in the log.
    ExpectDrawings({{tags + "{RECT FROM=LEFT,TOP TO=RIGHT,BOTTOM}", "Rect " + corners}});
  }
}

TEST_F(SpanTest, WhatASpanChangesEndsWithIt) {
  // STAYHERE keeps the offset from the left edge: 100 plus the 20 of "ab" is 120. LINES divides
  // the span's height, 200/4, but LPP divides the page's, 1050/21; both give lines of 50, with the
  // text at 50-20. Closing without an open span still resets the alignment.
  ExpectDrawings({
      {"a{SPAN LEFT=4 TOP=1}b\r\nc{/DIV}d", "'a' 0,0 | 'b' 375,75 | 'c' 375,95 | 'd' 10,0"},
      {"\r\nab{SPAN LEFT=1.25 STAYHERE}c", "'ab' 0,20 | 'c' 120,20"},
      {"{SPAN FONTNAME=Arial FONTSIZE=6 COLOR=BLUE}a{RECT}{/SPAN}b{RECT}",
       "'a' 0,0 ARIAL size=6 color=FF0000 | Rect 5,10 5,10 pen=FF0000 | 'b' 0,0 | Rect 10,20 "
       "10,20"},
      {"{SPAN FONTCOLOR=RED PENCOLOR=LIME}a{RECT}",
       "'a' 0,0 color=0000FF | Rect 10,20 10,20 pen=00FF00"},
      {"{SPAN WIDTH=1 HEIGHT=2 CLIP}a{SPAN CLIP NOCLIP}b", "'a' 0,0 in 0,0 100,200 | 'b' 0,0"},
      {"{SPAN HEIGHT=2 LINES=4}a\r\n{CPI10}b\r\nc", "'a' 0,30 | 'b' 0,80 | 'c' 0,100"},
      {"{SPAN HEIGHT=2 LPP=21}a", "'a' 0,30"},
      {"{ALIGN=CENTER}{SPAN WIDTH=2}ab", "'ab' 90,0"},
      {"{ALIGN=CENTER}{/SPAN}a", "'a' 0,0"},
  });
}

TEST_F(SpanTest, TheCloserOfASpanThatFailedToOpenClosesNothing) {
  // The nineteenth span opens at 125-25, which is 100, and the twentieth is refused. The first
  // closer must therefore be swallowed, leaving b beside a at 110, and the second returns c to 0.
  Load(StrRepeat("{SPAN}", 18) + "{SPAN LEFT=1.25}{SPAN LEFT=5}a{/SPAN}b{/SPAN}c");
  EXPECT_EQ(Draw(), "'a' 100,0 | 'b' 110,0 | 'c' 0,0");
  EXPECT_THAT(host.messages, ElementsAre(StartsWith("Error in tRenderer.Render:{SPAN}")));
}

TEST_F(SpanTest, TheRootSpanHasNoEnclosingOne) {
  Load("{INIT RELATIVE LEFT=1}a");
  EXPECT_EQ(Draw(), "'a' 0,0");
  EXPECT_THAT(host.messages, ElementsAre(StartsWith("Error in tRenderer.Render:{SPAN}")));
}

TEST_F(SpanTest, AnnotationNumbersOnlyGrow) {
  Load(
      "{SPAN CLASS=AutoText NAME=AutoText7}{SPAN CLASS=x NAME=AutoText9}\f"
      "{SPAN CLASS=autotext NAME=AutoText3}{SPAN CLASS=AutoText NAME=AutoTextX}");
  // Loading alone must set the number, so it is read before drawing: 7+1 is 8. The 9 belongs to
  // another class, and the later 3 must not lower it.
  EXPECT_EQ(renderer.NextAutoTextNo, 8);
  Draw();
  EXPECT_THAT(host.messages, ElementsAre(StartsWith("Error in tRenderer.Render:{SPAN}")));
}

}  // namespace
}  // namespace engine
