#include "base/ascii.h"
#include "routine_fixture.h"
#include "runtime/object.h"
#include "util/colors.h"
#include "util/font_fitting.h"
#include "util/paper_sizes.h"

namespace util {
namespace {

using Appearance = RoutineFixture;

TEST_F(Appearance, ReadsColours) {
  Expect({
      {"RGBColor(' Dark Red')", 128},
      {"RGBColor('canary')", 0x96FFE1},
      {"RGBColor('grayish')", 0xC0C0C0},
      {"RGBColor('0, 0, 255')", 0xFF0000},
      {"RGBColor(12345)", 12345},
      {"RGBColor('plaid')", 0},
      {"RGBColor('1+1', 99) + RGBColor('1,2', 99) + RGBColor('1,2,256', 99)", 297},
      {"FG('W+/B') + '|' + BG('W+/B') + '|' + FG('N') + '|' + BG('N')", "W+|B||N"},
  });
  const std::string names = RGBColors();
  EXPECT_EQ(base::Split(names, ',').size(), 30U);
  for (const std::string_view name : base::Split(names, ',')) EXPECT_GE(RGBColor(name, -1), 0);
}

TEST_F(Appearance, EditsFontStrings) {
  Set("font", " Courier New , 12,");
  Expect({
      {"SetFontAttr(@font, 'b', .T.)", "Courier New,12,B"},
      {"SetFontAttr(@font, 'S', .T.)", "Courier New,12,BS"},
      {"SetFontAttr(@font, 'B', .T.)", "Courier New,12,SB"},
      {"SetFontAttr(@font, 'size', 9.6)", "Courier New,10,SB"},
      {"GetFontAttr(font, 's') AND NOT GetFontAttr(font, 'I')", true},
      {"SetFontAttr('X,8,b', 'B', .F.)", "X,8,N"},
      {"SetFontAttr('', 'font', ' Tahoma ')", "Tahoma,10,N"},
      {"SetFontAttr('X', 'names', 'Y')", "X,10,N"},
      {"GetFontAttr('', 'NAME') + GetFontAttr(',,bi', 'STYLE')", "ARIALBI"},
      {"GetFontAttr('', 'SIZE')", 10},
      {"GetFontAttr('X,8,BU', 'BU')", false},
  });
}

TEST_F(Appearance, AppliesAFontToThePropertiesThatFit) {
  const auto label = std::make_shared<runtime::Object>();
  label->AddProperty("FontName", "");
  label->AddProperty("FontSize", 0);
  label->AddProperty("FontBold", true);
  label->AddProperty("FontItalic", "not a logical");
  label->AddProperty("FontUnderline", false);
  Set("label", runtime::ObjectPtr(label));
  Expect({
      {"ApplyFont('Tahoma', label)", true},
      {"label.FontName + aStr(label.FontSize) + FontStyle(label)", "Tahoma10"},
      {"ApplyFont('Arial, 14pt,UIB', label)", true},
      {"label.FontName + aStr(label.FontSize) + FontStyle(label)", "Arial14BU"},
      {"FontStyle(.NULL.)", ""},
  });
  runtime_.settings().assertions = true;
  EXPECT_THROW(Evaluate("ApplyFont('Arial', 1)"), runtime::Error);
}

class ProportionalMeter : public FontMeter {
  FontMetrics Metrics(const Font& font) const override {
    const int size = static_cast<int>(font.size);
    return {.height = 2 * size, .internal_leading = 2, .average_width = size, .overhang = 1};
  }
  int TextWidth(std::string_view text, const Font& font) const override {
    return static_cast<int>(font.size) * static_cast<int>(text.size());
  }
};

TEST(FontFitting, FindsTheLargestSize) {
  const ProportionalMeter meter;
  EXPECT_EQ(FontSizeRows(meter, "", 220, 10), 10);
  EXPECT_EQ(FontSizeRows(meter, "", 219, 10), 9);
  EXPECT_EQ(FontSizeRows(meter, "", 1, 10), 4);
  EXPECT_EQ(FontSizeCols(meter, "", 800, 80), 9);
  EXPECT_EQ(FontSizeCols(meter, "", 800, 0), 127);
  EXPECT_EQ(FontSizeCols(meter, "", 100, "four"), 25);
}

TEST(PaperSizes, ComeFromTheCodeOrElseTheDriver) {
  struct Case {
    PrinterPaper paper;
    double width;
    double height;
  };
  for (const auto& [paper, width, height] : std::vector<Case>{{{1, 99, 99}, 8.5, 11},
                                                              {{9}, 210 / 25.4, 297 / 25.4},
                                                              {{25}, 22, 34},
                                                              {{41}, 8.5, 13},
                                                              {{42, 1016, 0}, 4, 11},
                                                              {{0, -1, 1524}, 8.5, 6}}) {
    EXPECT_DOUBLE_EQ(PaperInches(paper, PaperSide::kWidth), width) << paper.code;
    EXPECT_DOUBLE_EQ(PaperInches(paper, PaperSide::kHeight), height) << paper.code;
  }
}

TEST_F(Appearance, RestoresOnlyRememberedToolbars) {
  screen_.windows = {{"Standard", true}, {"orders", true}};
  Evaluate("HideToolbars(.F.)");
  Evaluate("RestToolbars()");
  EXPECT_EQ(screen_.VisibleWindows(), std::vector<std::string>{"orders"});
  Evaluate("HideToolbars(.T.)");
  Expect({{"gatbsets(10, 1)", "Standard"}, {"gatbsets(10, 2) AND NOT gatbsets(11, 2)", true}});
  Evaluate("RestToolbars()");
  EXPECT_TRUE(screen_.windows["Standard"]);
}

}  // namespace
}  // namespace util
