#include "util/text.h"
#include "routine_fixture.h"
#include "util/arrays.h"
#include "util/md5.h"
#include "util/split.h"
#include "util/url_text.h"

namespace util {
namespace {

using TextRoutines = RoutineFixture;
using Texts = std::vector<std::string>;

TEST_F(TextRoutines, EditAndSearch) {
  Expect({
      {"StrDel('a-bXb-c', 'X', 'bb', 'x', '')", "a--c"},
      {"Reverse('abc')", "cba"},
      {"EndsWith('report.txt', '.TXT', 'a long report.txt')", false},
      {"EndsWith('report.txt', '.doc', '.txt')", true},
      {"EndsWith('report.txt', '')", true},
      {"EndsWithC('report.txt', '.TXT')", true},
      {"AtcCnt('Banana BAN', 'an')", 3},
      {"AtcCnt('Banana', '')", 0},
      {"StrTranC('aAa', 'a', 'aa')", "aaaaaa"},
      {"StrTranC('Keep', '', 'x')", "Keep"},
      {R"(StrTranInsideQuotes('a,"b,c",d,"e,', ',', ';'))", R"(a,"b;c",d,"e;)"},
      {"StrTranInsideQuotes('--(a--b)--', '--', '+++', '()')", "--(a+++b)--"},
      {"StrTranInsideQuotes('(a)b)', ')b', 'x', '()')", "(a)b)"},
      {"StrTranInsideQuotes('a|a|a', 'a', 'b', '|')", "a|b|a"},
      {R"(JustFName('C:\dir\file.txt'))", "file.txt"},
      {R"(JustFName('C:\dir\'))", R"(dir\)"},
      {"JustFName('')", ""},
  });
}

TEST_F(TextRoutines, CapitaliseNames) {
  Expect({
      {"TrueProper('  the JACK and jill of the hill and ')", "The Jack and Jill of the Hill And"},
      {"TrueProper('smith-jones')", "Smith-Jones"},
      {"TrueProper('-ish')", "-ish"},
      {"TrueProper('-a-b')", "-A-B"},
      {"TrueProper('u.s.a. today')", "U.S.A. Today"},
      {R"(TrueProper("o'brien don't"))", "O'Brien Don't"},
      {"FullState(' ca')", "California"},
      {"FullState('MS 39201')", "Mississippi"},
      {"FullState('de')", "Delaware"},
      {"FullState('yt')", "Yukon Territory"},
      {"FullState('Arizona')", "Arizona"},
      {"FullState(' X ')", " X "},
  });
}

TEST_F(TextRoutines, EncodeForUrls) {
  Expect({
      {"URLencode('a b&c=d/\xE9+%-._~')", "a%20b%26c%3Dd%2F%E9%2B%25-._~"},
      {"URLunencode('a+b%41%zz%2b%e9%4')", "a bA%zz+\xE9%4"},
  });
  EXPECT_EQ(FormEncode("a b+c%d&e=/?\n\x7F\xFF"), "a+b%2Bc%25d&e=/?%0A%7F%FF");
}

TEST_F(TextRoutines, WriteAndReadNumbers) {
  Expect({
      {"cNum(0) + cNum(9) + cNum(10) + cNum(-1) + cNum(1.5)", "ZeroNine"},
      {"CommaStr(0)", "0"},
      {"CommaStr(999.6)", "1,000"},
      {"CommaStr(12345678901)", "12,345,678,901"},
      {"CommaStr(-123456)", "-123,456"},
      {"CommaStr(-0.2)", "0"},
      {"CommaStr(1000, 7)", "  1,000"},
      {"CommaStr(1234567, 4)", "1,23"},
      {"aStr(12.5) + aStr('x') + aStr(3.14159, 8, 2)", "133.14"},
      {"Int2Hex(0) + Int2Hex(-1) + Int2Hex(4294967551)", "01000000FF"},
      {"UnHex('%1G')", 16},
      {"UnHex(' ff ')", 255},
      {"BinaryStr(-3) + BinaryStr(10)", "01010"},
      {"BinaryToInt('1 12')", 10},
      {"Odd(-3) AND IsOdd(1) AND Even(1.5) AND IsEven(-4)", true},
      {"num2dword(4278321665)", std::string("\x01\x02\x02\xFF")},
      {"buf2Long(num2Long(4294967295) + 'x')", 4294967295.0},
      {"buf2word(num2word(65281))", 65281},
  });
  Set("n", 4);
  Expect({{"Inc(@n)", 5}, {"n", 5}});
}

TEST(Splitting, KeepsEmptyPiecesAndAddsABlank) {
  EXPECT_EQ(Split("a,b,", ","), (Texts{"a", "b", " "}));
  EXPECT_EQ(Split("a<>b\r\n\nc\rd", "<>"), (Texts{"a", "b", "", "c", "d "}));
  EXPECT_EQ(Split("a,b", ""), (Texts{"a,b "}));
  EXPECT_EQ(Split("a=1;b", ";", "="), (std::vector<Texts>{{"a", "1 "}, {"b  ", ""}}));
}

TEST(Splitting, KeepsQuotedItemsTogether) {
  EXPECT_EQ(QuoteSplit(R"(a.txt "my, file",b.txt)"), (Texts{"a.txt", "my, file", "b.txt"}));
  EXPECT_EQ(QuoteSplit(R"("" a"b c""" "open )"), (Texts{"a", "b c", "", "open "}));
  EXPECT_EQ(QuoteSplit(" , "), (Texts{""}));
}

// Long enough that a step which copied all it had built for every piece would be felt at once.
TEST_F(TextRoutines, HandleLargeTextsPieceByPiece) {
  constexpr std::size_t kPieces = 200'000;
  runtime::Array texts(kPieces / 4, 4);
  for (runtime::Value& text : texts.elements()) text = "n";
  const std::string joined = aToCsv(runtime_.settings(), texts);
  EXPECT_EQ(joined.size(), kPieces + (kPieces / 4 * 3) + ((kPieces / 4 - 1) * 2));
  EXPECT_EQ(Split(joined, "\r\n").size(), kPieces / 4);
  EXPECT_EQ(QuoteSplit(joined).size(), kPieces / 4 * 3 + 1);
  const std::string replaced = StrTranC(joined, ",", "<,>");
  EXPECT_EQ(AtcCnt(replaced, "<,>"), kPieces / 4 * 3);
  EXPECT_EQ(StrTranInsideQuotes('"' + replaced, "<,>", ","), '"' + joined);
  EXPECT_EQ(StrDel(replaced, {"<", ">"}), joined);
}

TEST_F(TextRoutines, DigestAsMd5) {
  Set("md5", runtime_.CreateObject("MD5"));
  Expect({{"md5.Hash('')", "D41D8CD98F00B204E9800998ECF8427E"}});
  // The longest text whose length still fits its block, and the shortest that needs another.
  EXPECT_EQ(MD5::Hash(std::string(55, 'a')), "EF1772B6DFF9A122358552954AD0DF65");
  EXPECT_EQ(MD5::Hash(std::string(56, 'a')), "3B0C8AC703F828B04C6C197006D17218");
  EXPECT_EQ(MD5::Hash(std::string(1000000, 'a')), "7707D6AE4E027C70EEA2A935C2296F21");
}

}  // namespace
}  // namespace util
