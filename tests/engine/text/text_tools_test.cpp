/*
 * Pins down the exact results of the engine's text helpers, odd ones included, since documents may
 * rely on them. Trimming, searching, tag lookup, colours, numbers, entities and search marks are
 * each checked from a table or a few calls. Positions count from 1, and 0 means not found.
 * Characters are single bytes, so codes above 127 are written as hex escapes. The helpers return
 * new values, except MarkMatches, which edits its argument in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/text/attributes.h"
#include "engine/text/box_chars.h"
#include "engine/text/color_words.h"
#include "engine/text/entities.h"
#include "engine/text/mark_matches.h"
#include "engine/text/numbers.h"
#include "engine/text/str_funcs.h"

namespace engine {
namespace {

TEST(StrFuncs, TrimsAndTheBlankTestDisagreeOnPurpose) {
  // Trimming removes spaces, carriage returns and \xFF from both ends but stops at a tab or line
  // feed. The blank test accepts spaces alone, so "\r" trims to nothing and still isn't blank.
  EXPECT_EQ(StrTrim("\r \xFF\ta b\n\xFF\r "), "\ta b\n");
  EXPECT_EQ(StrTrim(std::string(300, ' ') + "x"), "x");
  EXPECT_EQ(StrTrim(" \r\xFF"), "");
  EXPECT_TRUE(StrIsBlank("   "));
  for (const char* text : {"\t", "\r", "\xFF"}) EXPECT_FALSE(StrIsBlank(text));
}

TEST(StrFuncs, ClampCountsAndPositions) {
  EXPECT_EQ(StrRight("abc", 5), "abc");
  EXPECT_EQ(StrRight("abc", 0), "");
  EXPECT_EQ(StrLeft("abc", 2), "ab");
  // A position outside the text is moved to the nearer end instead of failing.
  EXPECT_EQ(StrInsertAt("abc", "X", 2), "aXbc");
  EXPECT_EQ(StrInsertAt("abc", "X", -4), "Xabc");
  EXPECT_EQ(StrInsertAt("abc", "X", 10), "abcX");
  EXPECT_EQ(StrRepeat("ab", 2) + StrRepeat("c", -1), "abab");
  EXPECT_EQ(PathAddSlash("") + PathAddSlash("a\\") + PathAddSlash("b"), "\\a\\b\\");
}

TEST(StrFuncs, SearchAndReplace) {
  EXPECT_EQ(StrAtI("abc", "xxABCx"), 3U);
  EXPECT_EQ(StrAt("abc", "xxABCx"), 0U);
  // Case is folded for ASCII letters only, so the two forms of an accented letter don't match.
  EXPECT_EQ(StrAtI("\xE9", "\xC9"), 0U);
  EXPECT_EQ(StrAt("", "x") + StrAtI("", "x"), 0U);
  // Replacement goes from left to right without overlap and doesn't rescan what it inserted.
  // Otherwise replacing "tab" with "tabs" would never end.
  EXPECT_EQ(StrReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(StrReplaceAllI("Tab, TAB!", "tab", "tabs"), "tabs, tabs!");
  EXPECT_EQ(StrReplaceAllI("abc", "", "x"), "abc");
}

TEST(Attributes, TagsEndAtTheFirstBraceOrWithTheText) {
  EXPECT_EQ(TagAt("a{B}c}", 2), "{B}");
  // A tag without a closing brace runs to the end of the text, less its trailing blanks.
  EXPECT_EQ(TagAt("a{B c \r", 2), "{B c");
  EXPECT_EQ(TagAt("a", 2), "");
  EXPECT_EQ(DeleteTagAt("a{B}c}", 2), "ac}");
  EXPECT_EQ(DeleteTagAt("a{B c ", 2), "a");
  // The result is the blank before the name, at 10. The B inside the quotes, at 8, is passed over.
  EXPECT_EQ(FindAttr("{T A=' B' b}", "B"), 10U);
}

TEST(Attributes, LookUpKeepsItsQuirks) {
  const struct {
    std::string_view tag, names, value;
  } kCases[] = {
      {"{FONT size=12 NAME=X}", "SIZE", "12"},
      {"{FONT SIZE = 12}", "SIZE", "12"},
      {"{T A=\"x y\" B='p q' C=[1 \"2]}", "A", "x y"},
      {"{T A=\"x y\" B='p q' C=[1 \"2]}", "B", "p q"},
      {"{T A=\"x y\" B='p q' C=[1 \"2]}", "C", "1 \"2"},
      {"{T A=\"x}y\"}", "A", "x"},
      {"{T A=\" B=1\"}", "B", ""},
      {"{T A=O'Neil B=1}", "B", ""},
      {"{T A=\"\" B=2 C=3}", "A;B,C", "2"},
      {"{T B=2 A=1}", "A;B", "1"},
      {"{T COLORED=1 COLOR=2}", "COLOR", ""},
      {"{T XA=1}", "A", ""},
      {"{T CLIP}", "CLIP", "TRUE"},
      {"{T CLIP LEFT=2}", "CLIP", "2"},
      {"{T CLIP", "CLIP", ""},
      {"{T A=", "A", ""},
      {"{T A=}", "A", ""},
      {"{ALIGN= 'CENTER' }", "", "CENTER"},
      {"{TRAY=ENVELOPE MANUAL}", " ", "ENVELOPE MANUAL"},
      {"{LPP}", "", ""},
      {"{LPP=", "", ""},
  };
  for (const auto& [tag, names, value] : kCases) EXPECT_EQ(GetAttr(tag, names), value) << tag;
}

TEST(ColorWords, ReadInColourAndInGrey) {
  constexpr Color kFallback = 0x123456;
  const struct {
    std::string_view text;
    // Colours hold red in the lowest byte, so #FF0000 becomes 0x0000FF. Greys of numeric colours
    // are the mean of the three parts: 255/3 is 85, or 0x55. Named colours have greys of their
    // own, which is why red gives 0x80, and a name without one gives the fallback. A # among the
    // digits counts as 0: 1#2a reads as 00102A, whose grey is (16+42)/3, or 0x13.
    Color color, grey;
  } kCases[] = {
      {" red\r", 0x0000FF, 0x808080},    {"#FF0000", 0x0000FF, 0x555555},
      {"255", 0x0000FF, 0x555555},       {"#1#2a", 0x2A1000, 0x131313},
      {"SILVER", 0xC0C0C0, 0x808080},    {"LTGRAY", 0xC0C0C0, 0xC0C0C0},
      {"CYAN", 0xFFFF00, kFallback},     {"AQUA", 0xFFFF00, 0xC0C0C0},
      {"BLUE", 0xFF0000, kBlack},        {"#", kBlack, kBlack},
      {"REDDISH", kFallback, kFallback}, {"", kFallback, kFallback},
  };
  for (const auto& [text, color, grey] : kCases) {
    EXPECT_EQ(ParseColor(text, kFallback, true), color) << text;
    EXPECT_EQ(ParseColor(text, kFallback, false), grey) << text;
  }
}

TEST(ColorWords, NamesReadBack) {
  const std::pair<Color, std::string> kCases[] = {
      {0xC0C0C0, "LTGRAY"}, {0x808080, "GRAY"}, {0xFF00FF, "MAGENTA"},
      {0xFFFF00, "AQUA"},   {0x00FF00, "LIME"}, {0xAB0201, "#0102AB"},
  };
  for (const auto& [color, name] : kCases) {
    EXPECT_EQ(ColorName(color), name);
    // Whatever name is given out must parse back to the same colour. Where two names share a
    // colour, only one is given out, such as LTGRAY for SILVER.
    EXPECT_EQ(ParseColor(name, kBlack, true), color);
  }
  EXPECT_EQ(ColorName(kPaletteRelative | 0x0000FF), "#FF0000");
}

TEST(ColorWords, FillStylesGoByWordOrFirstCharacter) {
  // A leading blank isn't trimmed here, so " SOLID" falls back to the default, 3, just as empty
  // text does.
  const std::pair<std::string_view, int> kCases[] = {
      {"solid", 0}, {"Transparent", 1}, {"--", 2},   {"VERT", 3},       {"\\", 4},     {"//", 5},
      {"BACK", 5},  {"HATCH", 6},       {"xylo", 7}, {"CROSSHATCH", 7}, {" SOLID", 3}, {"", 3},
  };
  for (const auto& [text, style] : kCases) {
    EXPECT_EQ(static_cast<int>(ParseBrushStyle(text, BrushStyle::kVertical)), style) << text;
  }
}

TEST(Numbers, ReadLeadingDigitsOnly) {
  EXPECT_EQ(ParseIntDef("12PT", -1), 12);
  EXPECT_EQ(ParseIntDef("0002147483647", -1), 2147483647);
  // A sign, a leading blank or a value above 2147483647 gives the default, though leading zeros
  // don't count towards the limit.
  for (const char* text : {"", "-3", " 3", "2147483648"}) EXPECT_EQ(ParseIntDef(text, -1), -1);
  EXPECT_EQ(ParseHexDef("fFg", -1), 255);
  EXPECT_EQ(ParseHexDef("#FFFFFFFFF", -1), -1);
  // The width is a minimum, so 0xABC keeps its three digits. Zero still yields one digit at width
  // 0, and a negative number is written as zero.
  EXPECT_EQ(IntToHexPad(0, 0) + IntToHexPad(0xABC, 2) + IntToHexPad(-1, 2), "0ABC00");
}

TEST(Numbers, PageNumberForms) {
  // There is no D, and fours are written out except in the units: 49 is XXXXIX and 500 is CCCCC,
  // while 800 is 1000 less 200, CCM.
  const std::pair<int, std::string_view> kRoman[] = {
      {0, ""},       {8, "VIII"},    {14, "XIV"},  {49, "XXXXIX"},
      {400, "CCCC"}, {500, "CCCCC"}, {800, "CCM"}, {1999, "MCMXCIX"},
  };
  for (const auto& [number, text] : kRoman) EXPECT_EQ(IntToRoman(number), text);
  // The letters are the digits of the number less one in base 26, with a as 0: 27 gives 26, or 1
  // and 0, hence "ba".
  const std::pair<int, std::string_view> kLetters[] = {{0, ""},    {1, "a"},   {26, "z"},
                                                       {27, "ba"}, {53, "ca"}, {677, "baa"}};
  for (const auto& [number, text] : kLetters) EXPECT_EQ(IntToLetters(number), text);
}

TEST(Entities, Decode) {
  // Decoding is done once, so &amp;amp; stops at &amp;. An unknown or unprintable entity that is
  // properly closed vanishes, whereas an ampersand that begins none stays as typed. The end of the
  // text may stand in for the semicolon.
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"&lbrace;B&rbrace; &amp;amp;", "{B} &amp;"},
      {"&nbsp;&eacute;&Eacute;&yuml;", "\xA0\xE9\xC9\xFF"},
      {"&#65;&66;&#9;|", "AB        |"},
      {"a&#10;&#256;&#x41;&AMP;&;b", "ab"},
      {"R & D &&lt;", "R & D &<"},
      {"1 &lt", "1 <"},
      {"AT&T", "AT&T"},
      {"Q&A.", "Q&A."},
      {"this &", "this &"},
  };
  for (const auto& [text, decoded] : kCases) EXPECT_EQ(DecodeEntities(text), decoded);
  EXPECT_EQ(EntityChar("&quot"), "\"");
}

TEST(MarkMatches, MarksOnlyPlainText) {
  const struct {
    std::string text;
    std::string_view search;
    bool match_case;
    int hits;
    std::string_view marked;
  } kCases[] = {
      {"Font {FONT} font", "font", false, 2, "^<Font> {FONT} <font>$"},
      {"Font font", "font", true, 1, "^Font <font>$"},
      {"{FONT}", "font", false, 0, "{FONT}"},
      {"&amp; amp", "amp", false, 1, "^&amp; <amp>$"},
      {"R&D lab, far; away", "&d", false, 1, "^R<&D> lab, far; away$"},
      {"aaa", "aa", true, 1, "^<aa>a$"},
      {"a } a", "a", true, 1, "^<a> } a$"},
      {"a", "", true, 0, "a"},
  };
  // Taken by value, because the call rewrites the text and the table is constant.
  for (auto [text, search, match_case, hits, marked] : kCases) {
    EXPECT_EQ(MarkMatches(text, search, match_case, "^", "$", "<", ">"), hits) << marked;
    EXPECT_EQ(text, marked);
  }
}

TEST(BoxChars, Codes179To223BecomeFields) {
  // 0xB2 and 0xE0 are 178 and 224, the neighbours just outside the range, and must stay untouched.
  EXPECT_FALSE(HasBoxDrawingChars("a\xB2\xE0"));
  EXPECT_TRUE(HasBoxDrawingChars("a\xDF"));
  EXPECT_EQ(BoxCharsToLineFields("\xB2\xB3x\xDF\xE0"),
            "\xB2{FIELD CODE=\"LINE\" CHAR=\"#179\"}x{FIELD CODE=\"LINE\" CHAR=\"#223\"}\xE0");
}

}  // namespace
}  // namespace engine
