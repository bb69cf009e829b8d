/*
 * Draws through the wrapper into a bitmap in memory and reads the pixels back. Font, Pen and Brush
 * are plain fields that take effect at the next drawing or measuring call, so the tests set them
 * and then draw. TakeInk reports the box that was drawn on and wipes the bitmap, which keeps
 * checks within a test apart. Text sizes are compared with the system's own measure, and the last
 * test looks at the fonts made for turned text.
 */
#include "previewer/gdi/canvas_wrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numbers>

#include "previewer/gdi/memory_bitmap.h"
#include "previewer/gdi/screen_text_metrics.h"
#include "previewer/gdi/spooler_printer.h"

namespace previewer {
namespace {

using engine::BrushStyle;
using engine::DeviceRect;
using engine::DeviceSize;

// A colour has red in its lowest byte, a pixel in its highest, so the same red is written in two
// ways.
constexpr engine::Color kRed = 0x0000FF;
constexpr engine::Pixel kRedPixel = 0xFF0000;

// This measures with the font now selected in dc, so the wrapper must have applied its own font
// before the call.
DeviceSize SystemExtent(HDC dc, const std::string& text) {
  SIZE size = {};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

class CanvasWrapperTest : public testing::Test {
 protected:
  // The canvas member is already built when this resize runs, so what canvas() returned has to
  // stay usable across a Resize.
  CanvasWrapperTest() { bitmap_.Resize(301, 300); }

  engine::Pixel PixelAt(int x, int y) const { return bitmap_.ToPicture().Row(y)[x]; }

  // The box around all that is not white. It is wiped afterwards.
  DeviceRect TakeInk() {
    const engine::Picture picture = bitmap_.ToPicture();
    // Right and bottom lie one past the last inked pixel. A blank bitmap leaves left and top at
    // INT_MAX and the other two at 0.
    DeviceRect ink = {INT_MAX, INT_MAX, 0, 0};
    for (int y = 0; y < picture.height; ++y) {
      const auto row = picture.Row(y);
      for (int x = 0; x < picture.width; ++x) {
        if (row[x] == engine::kWhitePixel) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
      }
    }
    bitmap_.Clear();
    return ink;
  }

  // Level text starts at 150 and grows downward, so ink above 120 means that the line runs up the
  // bitmap.
  bool TextRunsUpward() {
    canvas_.TextOut(150, 150, "MMMMMM");
    return TakeInk().top < 120;
  }

  MemoryBitmap bitmap_;
  tCanvasWrapper canvas_{bitmap_.canvas()};
};

TEST_F(CanvasWrapperTest, SettingsApplyAtTheNextDrawingCall) {
  canvas_.MoveTo(0, 5);
  canvas_.Pen.color = engine::kPaletteRelative | kRed;
  canvas_.LineTo(50, 5);
  EXPECT_EQ(PixelAt(20, 5), kRedPixel);

  canvas_.Brush.style = BrushStyle::kClear;
  canvas_.Rectangle(10, 0, 30, 20);
  EXPECT_EQ(PixelAt(20, 5), kRedPixel);
  canvas_.Brush = {0xFF0000, BrushStyle::kSolid};
  // The pen's mode governs the fill too: kNot inverts what is there, 0xFF0000 to 0x00FFFF, and the
  // brush's blue does not show.
  canvas_.Pen.mode = engine::PenMode::kNot;
  canvas_.Rectangle(10, 0, 30, 20);
  EXPECT_EQ(PixelAt(20, 5), 0x00FFFFU);
}

TEST_F(CanvasWrapperTest, HatchesLeaveWhatLiesBetweenTheirLines) {
  canvas_.Brush = {kRed, BrushStyle::kSolid};
  canvas_.FillRect({0, 0, 16, 16});
  canvas_.Brush = {engine::kBlack, BrushStyle::kVertical};
  canvas_.FillRect({0, 0, 16, 16});
  const engine::Picture picture = bitmap_.ToPicture();
  // The hatch lines are 8 pixels apart, so a row of 16 has two black pixels and keeps 14 red ones.
  // An opaque hatch would leave no red.
  for (const int y : {2, 3, 4})
    EXPECT_EQ(std::count(picture.Row(y).begin(), picture.Row(y).end(), kRedPixel), 14);
}

TEST_F(CanvasWrapperTest, TextStaysTurnedOnlyWhileTheFontIsUnchanged) {
  canvas_.Font = {"Arial", 12};
  canvas_.SetFontAngle(std::numbers::pi / 2);
  EXPECT_TRUE(TextRunsUpward());
  // Drawing does not use up the angle. A change of size does, and going back to 12 does not bring
  // it back.
  EXPECT_TRUE(TextRunsUpward());
  canvas_.Font.size = 13;
  EXPECT_FALSE(TextRunsUpward());
  canvas_.Font.size = 12;
  EXPECT_FALSE(TextRunsUpward());
  canvas_.SetFontAngle(std::numbers::pi / 2);
  canvas_.SetFontAngle(0);
  EXPECT_FALSE(TextRunsUpward());
}

TEST_F(CanvasWrapperTest, TextRectClips) {
  canvas_.Font = {"Arial", 40};
  canvas_.Brush = {kRed, BrushStyle::kSolid};
  // The text starts outside the rectangle and is cut to it, while the brush fills the whole of it.
  // That makes the ink exactly the rectangle.
  canvas_.TextRect({10, 20, 40, 30}, 0, 0, "MMMM");
  EXPECT_EQ(TakeInk(), (DeviceRect{10, 20, 40, 30}));
}

TEST_F(CanvasWrapperTest, HugeTextIsClippedAndColouredLikeAnyOther) {
  canvas_.Font = {"Arial", 400, {.bold = true}, kRed};
  // The line applies the white mode and leaves no ink on white. That mode must not reach the text
  // that follows.
  canvas_.Pen.mode = engine::PenMode::kWhite;
  canvas_.LineTo(1, 1);
  canvas_.TextRect({50, 200, 100, 250}, 0, 0, "H");
  EXPECT_EQ(PixelAt(60, 220), kRedPixel);
  EXPECT_EQ(TakeInk(), (DeviceRect{50, 200, 100, 250}));
  canvas_.Brush.color = kRed;
  // This fill lies outside the rectangle above, so it shows up only if the clipping ended with
  // TextRect.
  canvas_.FillRect({0, 0, 9, 9});
  EXPECT_EQ(TakeInk(), (DeviceRect{0, 0, 9, 9}));
}

TEST_F(CanvasWrapperTest, PicturesKeepTheirColoursAndWayUp) {
  // One pixel wide and two high, red above blue. Turned upside down, the stretched picture would
  // have red in its last row, 109.
  const engine::Picture picture = {1, 2, {kRedPixel, 0x0000FF}};
  canvas_.Draw(7, 8, picture);
  EXPECT_EQ(PixelAt(7, 8), kRedPixel);
  EXPECT_EQ(TakeInk(), (DeviceRect{7, 8, 8, 10}));
  canvas_.StretchDraw({10, 10, 50, 110}, picture);
  EXPECT_EQ(PixelAt(30, 109), 0x0000FFU);
  EXPECT_EQ(TakeInk(), (DeviceRect{10, 10, 50, 110}));
}

TEST_F(CanvasWrapperTest, CachedWidthsAddUpToTheSystemsOwnMeasure) {
  const std::string text = "Wavy fjord, AVA \xE9\xA9 1,234.50";
  ScreenTextMetrics screen;
  for (const char* face : {"Arial", "Courier New", "Times New Roman", "No such face"}) {
    for (const engine::FontStyle style : {engine::FontStyle{}, {.bold = true, .italic = true}}) {
      canvas_.Font = {face, 11, style};
      // TextExtent has to come first, as it puts the font into the dc that SystemExtent measures
      // with.
      const DeviceSize cached = canvas_.TextExtent(text);
      EXPECT_EQ(cached, SystemExtent(bitmap_.dc(), text)) << face;
      EXPECT_EQ(cached, screen.Measure(face, 11, style).Extent(text)) << face;
    }
  }
}

TEST_F(CanvasWrapperTest, TextIsDrawnAsWideAsItIsMeasured) {
  // The bar at the end puts ink close to the end of the measured width.
  const std::string text = "A span is a rectangle with its own position, font|";
  for (const int size : {7, 8, 9, 10}) {
    canvas_.Font = {"Arial", size};
    canvas_.TextOut(0, 0, text);
    EXPECT_NEAR(TakeInk().right, canvas_.TextWidth(text) - 1, 1) << size;
  }
}

TEST_F(CanvasWrapperTest, FontsThatLeftTheCacheComeBackTheSame) {
  canvas_.Font = {"Arial", 10};
  const DeviceSize first = canvas_.TextExtent("abc");
  // The 89 sizes from 11 to 99 are there to push size 10 out of the cache. If the cache could hold
  // them all, this test would prove nothing.
  for (canvas_.Font.size = 11; canvas_.Font.size < 100; ++canvas_.Font.size) {
    ASSERT_GE(canvas_.TextHeight("abc"), canvas_.Font.size);
  }
  canvas_.Font.size = 10;
  EXPECT_EQ(canvas_.TextExtent("abc"), first);
}

TEST_F(CanvasWrapperTest, AbsurdValuesAreDrawnOrDroppedWithoutHarm) {
  for (const int width : {1, INT_MAX}) {
    canvas_.Pen = {kRed, width, engine::PenStyle::kInsideFrame};
    canvas_.LineTo(INT_MAX, INT_MIN);
    // From INT_MIN to INT_MAX is more than an int can hold, so a width taken by plain subtraction
    // would overflow.
    canvas_.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas_.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas_.Pie(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 1, 1, 0);
  }
  canvas_.StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {1, 2, {kRedPixel, kRedPixel}});
  canvas_.Font = {std::string(500, 'x'), INT_MAX};
  canvas_.TextOut(0, 0, std::string(100'000, 'W'));
  EXPECT_GT(canvas_.TextWidth(std::string(1'000'000, 'W')), 0);
}

TEST_F(CanvasWrapperTest, ABitmapTooLargeLeavesTheOldOne) {
  canvas_.Rectangle(1, 2, 3, 4);
  // A failed Resize must leave both the old bitmap and the drawing on it in place.
  EXPECT_THROW(bitmap_.Resize(INT_MAX, INT_MAX), OutOfResources);
  EXPECT_EQ(TakeInk(), (DeviceRect{1, 2, 3, 4}));
}

TEST(AngledFont, IsDescribedInTheDevicesOwnUnits) {
  constexpr double kPi = 3.14159265358979;  // As the mark-up's angles are made.
  for (int eighths = -8; eighths <= 8; ++eighths) {
    // The unit is a tenth of a degree, so 45 degrees are 450. The shorter pi above falls just
    // below that, and cutting off instead of rounding would give 449.
    EXPECT_EQ(EscapementOf(eighths * std::numbers::pi / 4), eighths * 450);
    EXPECT_EQ(EscapementOf(eighths * 45 * 2 * kPi / 360), eighths * 450);
  }
  EXPECT_EQ(EscapementOf(0.0001), 0);

  SpoolerPrinter printer;
  const engine::FontSettings settings = {std::string(40, 'x'), 10, {.bold = true}};
  LOGFONTA made = {};
  GetObjectA(CreateAngledFont(printer.Handle(), settings, 900).get(), sizeof(made), &made);
  // 10 points at 300 dpi are 10 * 300 / 72 = 41.7 dots, rounded to 42. The minus sign asks for the
  // height of the characters rather than of the cell.
  EXPECT_EQ(made.lfHeight, -42);
  EXPECT_EQ(made.lfWeight, 800);
  EXPECT_EQ(made.lfOrientation, 900);
  // The field has 32 places, one of them for the closing zero.
  EXPECT_EQ(made.lfFaceName, std::string(31, 'x'));
}

}  // namespace
}  // namespace previewer
