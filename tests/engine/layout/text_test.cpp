#include "base/scope_guard.h"
#include "engine/drawing_cases.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextTest = RendererTest;

TEST_F(TextTest, LineEndingsMoveThePosition) {
  // CR LF starts a new line at the left. A bare LF moves down but keeps the column, so "b" lands
  // at 10,20, and a bare CR returns to the left without moving down. Two LFs in a row count as one
  // line end.
  ExpectDrawings({
      {"", ""},
      {"a\r\nb", "'a' 0,0 | 'b' 0,20"},
      {"a\nb", "'a' 0,0 | 'b' 10,20"},
      {"a\v\tb", "'a\v\tb' 0,0"},
      {"a\rb", "'a' 0,0 | 'b' 0,0"},
      {"a\n\nb", "'a' 0,0 | 'b' 10,20"},
      {"\r\n\r\nb", "'b' 0,40"},
      {"a\r\r\nb", "'a' 0,0 | 'b' 0,20"},
  });
}

TEST_F(TextTest, LinesAreCutIntoRunsAndTags) {
  // A tag is still recognised after 998 letters. With one letter more it is drawn as plain text,
  // and the next line reads tags again.
  const std::string longest(998, 'x');
  // A tag may run over line ends, and one that is not closed swallows the rest of the document. An
  // unknown tag is dropped without a trace. Size 24 is 40 high, so "b" starts at -20 to stand on
  // the same line as "a".
  ExpectDrawings({
      {"AB{b}CD{FOO}E{/B}  ", "'AB' 0,0 | 'CD' 20,0 bold | 'E' 44,0 bold"},
      {"&lbrace;B&rbrace; &amp; AT&T", "'{B} & AT&T' 0,0"},
      {"a{FONT\r\n SIZE=24\r\n}b\r\nc", "'a' 0,0 | 'b' 10,-20 size=24 | 'c' 0,20 size=24"},
      {"{\r\nB}a{I}b{/I}c{/B}d", "'a' 0,0 bold | 'b' 12,0 bold italic | 'c' 24,0 bold | 'd' 36,0"},
      {"a{never closed\r\nb", "'a' 0,0"},
      {"{B}Metadata=5{/B} total", "'Metadata=5' 0,0 bold | ' total' 120,0"},
      {longest + "{B}y", "'" + longest + "' 0,0 | 'y' 9980,0 bold"},
      {longest + "x{B}y\r\n{B}z", "'" + longest + "x{B}y' 0,0 | 'z' 0,20 bold"},
  });
}

TEST_F(TextTest, CentredRunsFormOneBlock) {
  // Outer spaces are dropped before measuring: "Total: " is 70 wide and "1&0" 30, so the block of
  // 100 starts at 400 - 50 = 350. After a GOTO each run is centred by itself: "abcd" on 200, then
  // "ef" on 220, where "abcd" ends.
  ExpectDrawings({
      {"{ALIGN=CENTER}  Total: {I}1&amp;0{/I}  ", "'Total: ' 350,0 | '1&0' 420,0 italic"},
      {"{ALIGN=CENTER}ab\r\nabcd{/ALIGN}\r\ne", "'ab' 390,0 | 'abcd' 380,20 | 'e' 0,40"},
      {"{ALIGN=CENTER}{GOTO X=2}abcd{I}ef", "'abcd' 180,0 | 'ef' 210,0 italic"},
      {"{ALIGN CENTER}a", "'a' 0,0"},
      {R"({ALIGN=CENTER}ab{SPAN CLASS="AutoText" ALIGN=LEFT}note{/SPAN})",
       "'ab' 390,0 | 'note' 0,0"},
  });
}

TEST_F(TextTest, RightAlignedRunsReadLeftToRightAndEndAtTheOrigin) {
  // The runs are measured together before the first is drawn: 7 * 10 + 3 * 12 = 106, so "Total: "
  // starts at 694 and the bold "100" at 764. A GOTO ends such a group, and the next one ends at
  // the new place.
  ExpectDrawings({
      {"{ALIGN=RIGHT} abc {LINE DIR=S LEN=1}", "Line 770,20 770,120 | 'abc' 770,0"},
      {"{ALIGN=RIGHT}Total: {B}100{/B}", "'Total: ' 694,0 | '100' 764,0 bold"},
      {"{ALIGN=RIGHT}Page {FIELD CODE=PAGE}", "'Page ' 740,0 | '1' 790,0"},
      {"{ALIGN=RIGHT}{GOTO X=2}a{I}b{GOTO X=4}cd",
       "'a' 180,0 | 'b' 190,0 italic | 'cd' 380,0 italic"},
      {"{SPAN ALIGN=RIGHT WIDTH=1}a{/SPAN}b", "'a' 90,0 | 'b' 0,0"},
  });
}

TEST_F(TextTest, StylesNest) {
  // Opening and closing tags are counted, so bold lasts until the second {/B}, and a {/B} that
  // comes first cancels the {B} after it. A span begins with plain styles, and the outer ones
  // return when it closes.
  ExpectDrawings({
      {"{B}{B}a{/B}b{/B}c", "'a' 0,0 bold | 'b' 12,0 bold | 'c' 24,0"},
      {"{/B}{B}a", "'a' 0,0"},
      {"{U}{STRIKE}a{/U}b{/STRIKE}c", "'a' 0,0 underline strike | 'b' 10,0 strike | 'c' 20,0"},
      {"{SUP}a{SUB}b{/SUPERSCRIPT}c{/SUB}d", "'a' 0,-10 | 'b' 10,0 | 'c' 20,7 | 'd' 30,0"},
      {"{SUP}{B}{SPAN}a{B}{/B}b{/SPAN}c", "'a' 0,0 bold | 'b' 12,0 | 'c' 0,-10 bold"},
  });
}

TEST_F(TextTest, FontTagsChangeAndRestoreTheFont) {
  // Unknown names and sizes leave the font as it is. A direction inside a rotated span is added to
  // the span's own: 90 + 10 = 100, and back to 90 after {/FONT}; the 45 from outside does not
  // reach into the span.
  ExpectDrawings({
      {"{FONT SIZE=24 COLOR=RED}a{/FONT}\r\nb\r\nc",
       "'a' 0,0 size=24 color=0000FF | 'b' 0,40 | 'c' 0,60"},
      {"{PROP}{12CPI}a{CPI}{CPI17}b", "'a' 0,0 Times New Roman size=10 | 'b' 8,5 size=7"},
      {"{FONT NAME=Times}a{FONT NAME=Nope SIZE=ABC}b", "'a' 0,0 TIMES | 'b' 10,0 TIMES"},
      {"{PROP}{FONT NAME='ms linedraw'}a", "'a' 0,0"},
      {"{FONT BG=YELLOW}ab{FONT BGSTYLE=CLEAR}c",
       "Fill 0,0 20,20 brush=00FFFF fill=0 | 'ab' 0,0 | 'c' 20,0"},
      {"{FONT DIR=-90}a{/FONT}b", "'a' 0,0 angle=270 | 'b' 10,0"},
      {"{FONT DIR=45}{SPAN ROTATE=N}{FONT DIR=10}a{/FONT}b",
       "'a' 0,0 angle=100 | 'b' 10,0 angle=90"},
      {"{INIT MONO=YES}{FONT COLOR=RED}a", "'a' 0,0 color=808080"},
      {StrRepeat("{FONT}", 60) + "{I}a{/FONT}b", "'a' 0,0 italic | 'b' 10,0"},
  });
}

TEST_F(TextTest, FacesComeFromTheScreenWhenThePrinterHasNoList) {
  printer.failing = {"FaceNames"};
  ExpectDrawings({{"{FONT NAME=Arial}a{FONT NAME=Tahoma}b", "'a' 0,0 | 'b' 10,0 TAHOMA"}});
}

TEST_F(TextTest, PositionAndSpacingTags) {
  // Y gives the foot of the text, so 1 inch puts the top at 100 - 20 = 80. With ABS, X counts from
  // a point 25 dots further left, which turns 200 into 175. At two lines to the inch a line is 50
  // high and the text stands at its foot, hence 30.
  ExpectDrawings({
      {"{GOTO X=2in Y=1in}a{GOTO ROW=2}b", "'a' 200,80 | 'b' 210,180"},
      {"a{GOTO ABS X=2in}b{GOBY X=-0.5in Y=10px}c", "'a' 0,0 | 'b' 175,0 | 'c' 135,10"},
      {"{LPI=2}a\r\n{FONT SIZE=6}b", "'a' 0,30 | 'b' 0,90 size=6"},
      {"{LPI=2}{LPI}a\r\n{CPI10}b\r\nc", "'a' 0,30 | 'b' 0,80 | 'c' 0,100"},
      {"{LPP=21}a{LPP}\r\nb", "'a' 0,30 | 'b' 0,555"},
  });
}

TEST_F(TextTest, ZoomScalesFontsPositionsAndAllButHairlines) {
  // The value 200 is taken as a percentage and doubles sizes and places. The width given as 1
  // stays 1, so that a hairline remains one.
  renderer.SetScale(200);
  ExpectDrawings({{"{GOTO X=1}a{LINE TO=2,0}{LINE TO=2,0 WIDTH=1}",
                   "'a' 200,0 size=24 | Line 220,40 400,0 width=4 | Line 220,40 400,0 width=1"}});
}

TEST_F(TextTest, TextIsStillDrawnWhenItCannotBeTurned) {
  auto canvas = std::make_unique<support::RecordingCanvas>(log);
  canvas->can_rotate = false;
  renderer.SetCanvas(std::move(canvas));
  Load("{FONT DIR=90}a");
  EXPECT_EQ(Draw(), "'a' 0,0");
  // The text is drawn upright, and the failure is reported besides.
  EXPECT_THAT(host.messages, ElementsAre("Error: Could not create rotated Font! (Error #8)"));
}

TEST_F(TextTest, BoxCharactersAreStrokesOnTheCharacterGrid) {
  // A stroke runs through the middle of its cell: after "ab" the cell spans 20 to 30, so the line
  // lies at 25. Strokes fill the whole line height, so with wider line spacing they still meet, at
  // 65. The literal is split before "c" because the letter would otherwise belong to the
  // hexadecimal escape.
  ExpectDrawings({
      {"ab\xB3"
       "c",
       "'ab' 0,0 | Line 25,0 25,20 | 'c' 30,0"},
      {"\xDA\xDC\xBA", "Line 5,10 10,10 | Line 5,10 5,20 | Line 24,0 24,20 | Line 26,0 26,20"},
      {"{LPI=2}\xB3\r\n\xB3", "Line 5,15 5,65 | Line 5,65 5,115"},
      {"\xB3{ \xB3\r\na", "Line 5,0 5,20 | 'a' 0,20"},
  });
  // The switch is global, so it must be put back when the test ends.
  const base::ScopedValue as_letters(BoxCharsAsLines, false);
  ExpectDrawings({{"a\xB3", "'a\xB3' 0,0"}});
}

}  // namespace
}  // namespace engine
