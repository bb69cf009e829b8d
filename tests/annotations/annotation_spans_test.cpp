#include "previewer/model/annotation_spans.h"

#include <gmock/gmock.h>

#include "previewer/model/annotation_markup.h"

namespace previewer {
namespace {

using testing::ElementsAre;

constexpr engine::Color kRed = 0x0000FF;

std::string Picture(const std::string& bytes) {
  return "{IMG DATALEN=" + std::to_string(bytes.size()) + " DATA=\"" + bytes + "\"}";
}

StyledText Plain(const std::string& text) {
  return {.text = text, .font_name = "Arial", .size = 9};
}

tAddTextSpanCollection Find(const std::string& document) {
  return FindAnnotationSpans(document, {});
}

std::vector<std::string> Captions(const std::string& document) {
  std::vector<std::string> captions;
  for (const auto& item : Find(document).Items) captions.push_back(item.Caption());
  return captions;
}

TEST(AnnotationMarkup, HasTheStoredForm) {
  const StyledText styled{"Paid", "Times New Roman", 19, true, true, true, kRed, 90};
  EXPECT_EQ(NewTextSpan(3, styled, {1.0 / 3, 2}),
            "{SPAN CLASS=\"AutoText\" NAME=\"AutoText3\" PRINTABLE NOCLIP "
            "FontName=\"Times New Roman\" FontSize=\"19\" FontColor=\"255\" ROTATE=\"90deg\" "
            "TOP=2in LEFT=0.333333333333333in ALIGN=\"LEFT\"}{B}{I}{U}Paid{/U}{/I}{/B}{/SPAN}");
  EXPECT_EQ(EditedTextSpan("Note", Plain("x"), {-0.5, 1e-7}),
            "{SPAN CLASS=\"AutoText\" NAME=\"Note\" PRINTABLE NOCLIP FontName=\"Arial\" "
            "FontSize=\"9\" FontColor=\"0\" TOP=0.0000001in LEFT=-0.5in}x{/SPAN}");
  EXPECT_EQ(ShapeSpan({ShapeKind::kLine, {1, 1.5}, {3, 1.5}, {kRed, 2, true}}),
            "{SPAN CLASS=\"AUTOSHAPE\"}{LINE ABSOLUTE  WIDTH=\"2pt\" COLOR=\"RED\" "
            "FROM=\"1in,1.5\" TO=\"3in,1.5\"}{/SPAN}");
  EXPECT_EQ(ShapeSpan({ShapeKind::kBox, {1, 0.5}, {3, 1.5}, {0x563412, 7, false}}),
            "{SPAN CLASS=\"AUTOSHAPE\" ABSOLUTE TOP=0 LEFT=0}{PEN WIDTH=\"7pt\" "
            "FILLSTYLE=\"CLEAR\" COLOR=\"#123456\"}{RECTANGLE  FROM=\"1in,0.5\" TO=\"3in,1.5\"}"
            "{/PEN}{/SPAN}");
  EXPECT_EQ(ShapeSpan({ShapeKind::kOval, {3, 2}, {1, 1}, {kRed, 1, true}}),
            "{SPAN CLASS=\"AUTOSHAPE\"}{PEN WIDTH=\"1pt\" FILLCOLOR=\"RED\" FILLSTYLE=\"SOLID\" "
            "COLOR=\"RED\"}{OVAL ABSOLUTE  FROM=\"3in,2\" TO=\"1in,1\"}{/PEN}{/SPAN}");
}

TEST(AnnotationMarkup, GuardsOnlyWhatWouldRunOnAndGivesTheTypedTextBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"a {SUP}2{/SUP} }", "a {SUP}2{/SUP} }"}, {"a { b {", "a &lbrace; b &lbrace;"},
      {"{SUP}x {", "{SUP}x &lbrace;"},          {"metadata=1, a=2", "metadata&#61;1, a=2"},
      {"&lbrace;SUP}", "&lbrace;SUP}"},
  };
  for (const auto& [typed, stored] : cases) {
    EXPECT_EQ(GuardText(typed), stored);
    EXPECT_EQ(UnguardText(stored), typed);
  }
}

TEST(AnnotationMarkup, ReadsAndWritesInchesWithTheUsersDecimalPoint) {
  EXPECT_EQ(InchesText(1.25, ','), "1,25");
  EXPECT_EQ(InchesText(1e20), "100000000000000000000");
  EXPECT_EQ(ParseInches(" -1,25 ", ','), -1.25);
  EXPECT_EQ(ParseInches("+2e1", '.'), 20);
  for (const char* text : {"", "1in", "1,5", "nan", "inf", "1e999"}) {
    EXPECT_EQ(ParseInches(text, '.'), std::nullopt) << text;
  }
}

TEST(AnnotationSpans, ReadsBackWhatWasWritten) {
  const StyledText styled{"Paid { in full", "Times New Roman", 19, true, false, true, kRed, 45};
  const std::string text = NewTextSpan(3, styled, {1.5, 2});
  const auto items =
      Find("ab" + text + ShapeSpan({ShapeKind::kBox, {1, 2}, {3, 4}, {kRed, 7, true}}) +
           ShapeSpan({ShapeKind::kLine, {}, {}, {0x123456, 2}}))
          .Items;
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(items[0].name, "AutoText3");
  EXPECT_EQ(items[0].block, styled);
  EXPECT_EQ(std::pair(items[0].place.x, items[0].place.y), std::pair(1.5, 2.0));

  EXPECT_EQ(items[1].position, 2 + text.size());
  EXPECT_EQ(items[1].block, (StyledText{"RECT", "%DISABLE%", 7, false, false, false, kRed}));
  EXPECT_EQ(std::pair(items[1].place.x, items[1].end.y), std::pair(1.0, 4.0));
  EXPECT_TRUE(items[1].filled);

  EXPECT_EQ(items[2].block, (StyledText{"LINE", "%DISABLE%", 2, false, false, false, 0x123456}));
}

TEST(AnnotationSpans, ListsOnlyAnnotationsInAnyCase) {
  EXPECT_THAT(Captions("{span class=autotext}exactly fifteen{/span}{SPAN CLASS=Other}no{/SPAN}"
                       "{SPAN CLASS=AutoShape}{oval FROM=1,1}{/SPAN}"
                       "{SPAN CLASS=AutoText}one letter longer{/SPAN}{SPAN CLASS=AutoText}open!"),
              ElementsAre("exactly fifteen", "OVAL", "one letter long...", "open"));
  EXPECT_EQ(Find("{SPAN CLASS=AUTOSHAPE}{/SPAN}{LINE TO=1,1}").errors, 1);
}

TEST(AnnotationSpans, LeavesPictureBytesAlone) {
  const std::string picture = Picture("\r\n{span class=autotext}\f{/span}\n") + "\r\n";
  std::string document = "{span class=autotext}a\r\n" + picture + "{/span}";
  EXPECT_EQ(Find(document).Items.size(), 1U);
  CapitalizeSpanTags(document);
  EXPECT_FALSE(DeleteSpanFromStr(document, 0));
  EXPECT_EQ(WithPageTags(document), "{SPAN class=autotext}a\r\n" + picture + "{/SPAN}");
}

TEST(AnnotationSpans, TurnsFormFeedsIntoPageTags) {
  const std::string picture = Picture("BM");
  const std::pair<std::string, std::string> cases[] = {
      {"a\fb\f", "a{PAGE}b{PAGE}"},
      {"a\r\fb\f\r\nc", "a{PAGE}\rb{PAGE}\r\nc"},
      {"a\f\fb{page}\n\n", "a{PAGE}b{page}\n\n"},
      {"a\r\n\f" + picture + "\fb", "a\r\n\f" + picture + "\fb"},
  };
  for (const auto& [before, after] : cases) EXPECT_EQ(WithPageTags(before), after);
}

}  // namespace
}  // namespace previewer
