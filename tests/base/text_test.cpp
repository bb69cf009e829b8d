#include <gmock/gmock.h>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/message_inserts.h"
#include "base/path.h"
#include "base/rounding.h"
#include "base/system_case.h"

namespace base {
namespace {

TEST(Ascii, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(ToUpper("az{\xE9"), "AZ{\xE9");
  EXPECT_FALSE(EqualsIgnoreCase("\xE9", "\xC9"));
  EXPECT_EQ(FindIgnoreCase("abcABC", "Bc", 2), 4U);
  EXPECT_EQ(FindIgnoreCase("abc", "c", 9), std::string::npos);
  EXPECT_FALSE(EndsWithIgnoreCase("c", "abc"));
}

// Runs natively and under Wine, whose prefix has code page 1252 for its ANSI texts, like these.
TEST(SystemCase, FoldsEveryLetterOfTheCodePageAndNothingElse) {
  EXPECT_EQ(ToUpperAsSystem("caf\xE9"), ToUpperAsSystem("CAF\xC9"));  // "café" is "CAFÉ".
  EXPECT_EQ(ToUpperAsSystem("az\xE0\xF6\xF8\xFE\xFF\x9A\x9C\x9E"),
            "AZ\xC0\xD6\xD8\xDE\x9F\x8A\x8C\x8E");
  // Digits, punctuation, the multiplication and division signs, the sharp s, the micro sign, the
  // ordinal indicators, the euro sign and the no-break space.
  const std::string others = "09 .-_~\\/:%{}\xD7\xF7\xDF\xB5\xAA\xBA\x80\xA0";
  EXPECT_EQ(ToUpperAsSystem(others), others);
  EXPECT_EQ(ToUpperAsSystem(""), "");
}

TEST(Ascii, CutsAndReplaces) {
  EXPECT_EQ(Trim("  a b "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
  EXPECT_EQ(ReplaceAll("aaa", "aa", "aaa"), "aaaa");
  EXPECT_EQ(PercentEncode(std::string("a b&~\xE9\0", 7)), "a%20b%26~%E9%00");
}

TEST(Ascii, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt("-12"), -12);
  for (const char* text : {"", "1x", " 1", "99999999999999999999"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
}

TEST(MessageInserts, AreFilledOnceWithTheSubject) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Bad EXE format for %1", "Bad EXE format for C:\\a.app"},
      {"%1 is not a valid application", "C:\\a.app is not a valid application"},
      {"%2!s! and %12 at 100%%", "C:\\a.app and C:\\a.app at 100%"},
      {"%100 %0 %n 5% %!s! %1!unended", "C:\\a.app0 %0 %n 5% %!s! C:\\a.app!unended"},
      {"%", "%"},
  };
  for (const auto& [message, filled] : cases) {
    EXPECT_EQ(FillInserts(message, "C:\\a.app"), filled) << message;
  }
  EXPECT_EQ(FillInserts("%1 %1", "%1!s!"), "%1!s! %1!s!");  // The subject is taken as it is.
}

TEST(Rounding, GoesToEvenAndSaturates) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(-3.5), -4);
  EXPECT_EQ(Truncate(-2.9), -2);
  EXPECT_EQ(Round(1e300), INT32_MAX);
  EXPECT_EQ(Round<int64_t>(-1e300), INT64_MIN);
  EXPECT_EQ(Round(std::nan("")), 0);
}

TEST(Bytes, KeepsTheOrderAndRefusesShortData) {
  std::string bytes;
  AppendLittleEndian<int16_t>(bytes, -2);
  AppendBigEndian<uint32_t>(bytes, 0x01020304);
  EXPECT_EQ(ToHex(bytes), "FEFF01020304");
  EXPECT_EQ(LoadLittleEndian<int16_t>(bytes), -2);
  EXPECT_EQ(LoadBigEndian<uint16_t>(bytes, 4), 0x0304);
  EXPECT_THROW(LoadBigEndian<uint16_t>(bytes, 5), std::out_of_range);
  EXPECT_THROW(LoadBigEndian<uint16_t>(bytes, SIZE_MAX), std::out_of_range);
}

TEST(Path, TellsFolderNameAndExtensionApart) {
  EXPECT_EQ(FolderOf("C:\\a/b.txt"), "C:\\a/");
  EXPECT_EQ(StemOf("C:b.c.txt"), "b.c");
  EXPECT_EQ(WithExtension("a.d\\b", ".key"), "a.d\\b.key");
  EXPECT_EQ(JoinPath("a", "b"), "a\\b");
  EXPECT_EQ(JoinPath("a\\", "b"), "a\\b");
  EXPECT_EQ(JoinPath("", "b"), "b");
}

TEST(Path, MatchesWildcards) {
  EXPECT_TRUE(MatchesWildcard("app.key.KEY", "*.key"));
  EXPECT_TRUE(MatchesWildcard("ab", "a?*"));
  EXPECT_FALSE(MatchesWildcard("app.keys", "*.key"));
  EXPECT_FALSE(MatchesWildcard(std::string(99, 'a'), "*a*a*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace base
