/*
 * Runs shape tags through the renderer and compares the drawing calls it logs with the expected
 * text, in drawing order and joined by bars. Coordinates are pixels, 100 to the inch except where
 * a test swaps the canvas. Page measures come out 25 pixels smaller, because drawing starts a
 * quarter inch inside the page: ABS 2,1 lands on 175,75.
 */
#include <algorithm>

#include "engine/drawing_cases.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

using ShapeTest = RendererTest;

TEST_F(ShapeTest, Lines) {
  // LINETO moves the current position and LINE does not. Text stands on that position, so after a
  // LINETO ending at y 200 the 20-pixel letter is drawn from 180.
  ExpectDrawings({
      {"{LINE}{LINE TO=2,1}{LINE ABS TO=2,1}", "Line 0,0 200,100 | Line 0,0 175,75"},
      {"{GOTO X=1 Y=2}{LINE DIR=N LEN=1}{LINE FROM=0, DIR=45}",
       "Line 100,200 100,100 | Line 0,200 100,200"},
      {"{LINETO TO=3,2}{LINETO DIR=E LENGTH=1}a",
       "Line 0,0 300,200 | Line 300,200 400,200 | 'a' 400,180"},
      {"{LINE TO=1,0 COLOR=RED WIDTH=3pt STYLE=DOT}{LINE TO=1,0 STYLE=NONE WIDTH=0}",
       "Line 0,0 100,0 pen=0000FF width=3 style=2 | Line 0,0 100,0"},
  });
}

TEST_F(ShapeTest, OnlyLinesGoingRightOrDownAreClipped) {
  // In pixels this span covers 100,50 to 300,250.
  const std::string span = "{SPAN LEFT=1.25 TOP=0.75 WIDTH=2 HEIGHT=2 CLIP}";
  // The third line runs from 0,0 to 500,250, so cutting it at x 100 and 300 gives y 50 and 150.
  // After LINETO the position is the uncut end, 300,350, as the rectangle shows.
  ExpectDrawings({
      {span + "{LINE FROM=-1,1 TO=3,1}", "Line 100,150 300,150"},
      {span + "{LINE FROM=3,1 TO=-1,1}", "Line 400,150 0,150"},
      {span + "{LINE FROM=-1,-0.5 TO=4,2}", "Line 100,50 300,150"},
      {span + "{LINETO FROM=0,-1 TO=2,3}{RECT}", "Line 150,50 250,250 | Rect 300,350 300,350"},
  });
}

TEST_F(ShapeTest, ALineHasItsLengthWhereTheResolutionsDiffer) {
  renderer.SetCanvas(std::make_unique<support::RecordingCanvas>(log, 100, 200));
  ExpectDrawings({{"{LINE DIR=S LEN=1}", "Line 0,0 0,200"}});
}

TEST_F(ShapeTest, RectanglesEllipsesAndPolygons) {
  // An explicit TO outranks a radius. The arc and pie list their bounds, then a start and an end
  // point, running from angle 0 at the right through 90 at the top. In a point list, a part left
  // out repeats the previous point's value, junk is skipped, and the list stops at 30 points.
  ExpectDrawings({
      {"{SPAN LEFT=1 TOP=1}{RECT SIZE=2,1}", "Rect 75,75 275,175"},
      {"{RECTANGLE FROM=1,1 TO=2,3}{RECT COL=1 WID=2 HT=3}",
       "Rect 100,100 200,300 | Rect 100,0 300,300"},
      {"{GOTO Y=2}{RECT ABS LEFT=1 WIDTH=1}", "Rect 75,200 175,200"},
      {"{CIRCLE RADIUS=1 AT=4,5}{OVAL WIDTH=2 HEIGHT=1}{ELLIPSE TO=1,1 RAD=5}",
       "Ellipse 300,400 500,600 | Ellipse 0,0 200,100 | Ellipse 0,0 100,100"},
      {"{ARC AT=2,2 RAD=1 END=90}{PIE TO=4,2 START=S STOP=1R}",
       "Arc 100,100 300,300 300,200 200,100 | Pie 0,0 400,200 200,200 100,100"},
      {"{POLY POINTS=1,1;JUNK;2,;,3}", "Polygon 100,100 200,100 200,300"},
      {"{POLYGON POINTS=" + StrRepeat("0,0;", 30) + "1,1}", "Polygon" + StrRepeat(" 0,0", 30)},
  });
}

TEST_F(ShapeTest, PensNest) {
  // An inner pen inherits what it doesn't set validly: the unknown mode and the width of 0.5 leave
  // the outer values standing. A surplus closer does no harm, and a mode set by a field ends with
  // its pen.
  ExpectDrawings({
      {"{PEN MODE=XOR WIDTH=3 STYLE=NONE}{PEN COLOUR=RED MODE=SHINY "
       "WIDTH=0.5}{RECT}{/PEN}{/PEN}{/PEN}{RECT}",
       "Rect 0,0 0,0 pen=0000FF width=3 style=5 mode=14 | Rect 0,0 0,0"},
      {"{PEN FILLCOLOR=LIME FILLSTYLE=HATCH}a{RECT}",
       "'a' 0,0 | Rect 10,20 10,20 brush=00FF00 fill=6"},
      {"{PEN}{FIELD CODE=WHITE}{RECT}{/PEN}{RECT}", "Rect 0,0 0,0 mode=1 | Rect 0,0 0,0"},
      {StrRepeat("{PEN}", 25) + "{PEN WIDTH=5}{LINE TO=0,0}{RECT}",
       "Line 0,0 0,0 width=5 | Rect 0,0 0,0 width=5"},
  });
}

TEST_F(ShapeTest, AHighlightCoversTheCurrentLine) {
  // The bar is logged before the letter, so the text lies on top of it, and its fill does not
  // carry over to the next shape.
  ExpectDrawings({
      {"{HIGHLIGHT}a{RECT}", "Rect 0,0 800,20 style=5 fill=0 | 'a' 0,0 | Rect 10,20 10,20"},
      {"\r\n{FONT BG=RED}{HIGHLIGHTLINE STYLE=X}", "Rect 0,20 800,40 style=5 brush=0000FF fill=7"},
  });
}

}  // namespace
}  // namespace engine
