// Versions, tags, progress texts, compression and the update server's host.

#include <gmock/gmock.h>

#include <random>

#include "loader/compression.h"
#include "loader/time_left.h"
#include "loader/update_server.h"
#include "loader/version.h"
#include "loader/xml_tags.h"

namespace loader {
namespace {

using namespace std::string_literals;

TEST(Version, IsReadLenientlyAndWrittenInFixedPlaces) {
  // A missing or unreadable field counts as 0, a fourth one is dropped, and a number too big for
  // its place becomes the largest that fits, so 100 gives 99. In " 1. 2b.x " the 2b is read as 2
  // and the x as 0.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"1.2.3", "01.02.003"},
      {"", "00.00.000"},
      {"7", "07.00.000"},
      {"1.2.3.4", "01.02.003"},
      {" 1. 2b.x ", "01.02.000"},
      {"1..10", "01.00.010"},
      {"100.5.99999999999999999999", "99.05.999"}};
  for (const auto& [text, formatted] : cases) EXPECT_EQ(FormatVersion(text), formatted) << text;
}

TEST(Version, ComparesByNumbersNotByText) {
  EXPECT_TRUE(TestVerComp());
  // As text, 1.10.0 would come before 1.9.99. The sign "=>" is in both lists because it means "at
  // least".
  for (const char* holds : {">", ">=", "=>", "!=", "<>", "#"}) {
    EXPECT_TRUE(cVerComp("1.10.0", holds, "1.9.99")) << holds;
  }
  for (const char* holds : {"==", "=<", "=>"}) EXPECT_TRUE(cVerComp("1.2", holds, "01.02.000"));
  EXPECT_FALSE(VerComp(1, 2, 3, "#", 1, 2, 3));
  EXPECT_THROW(cVerComp("1", "~", "2"), std::invalid_argument);
}

TEST(XmlExtractTagContents, FindsTheWantedPairInAnyCase) {
  // The closing tag in front has nothing to close and the last opening tag is never closed, so the
  // text holds two pairs, counted from 1.
  const char* text = "</a><A>One</a> <a>Two</A> <a>open";
  EXPECT_EQ(XmlExtractTagContents(text, "a"), "One");
  EXPECT_EQ(XmlExtractTagContents(text, "A", 2), "Two");
  for (const int absent : {0, 3, 4}) EXPECT_EQ(XmlExtractTagContents(text, "a", absent), "");
}

TEST(IsLoopbackHost, IsThisMachineByAnyOfItsNamesAndNoOther) {
  for (const char* host : {"localhost", "LocalHost:8080", "[::1]", "[::1]:8000", "127.0.0.1",
                           "127.0.0.1:80", "127.1"}) {
    EXPECT_TRUE(IsLoopbackHost(host)) << host;
  }
  for (const char* host :
       {"localhost.evil.com", "localhost.evil.com:80", "my-localhost", "", "[::1", "[::1]evil.com",
        "[::2]", "127.evil.com", "128.0.0.1", "10.127.0.1", "updates.example.com"}) {
    EXPECT_FALSE(IsLoopbackHost(host)) << host;
  }
}

TEST(TimeLeft, Texts) {
  struct Case {
    double marker, now;
    int progress, total;
    const char* format;
    const char* text;
  };
  // Marker and now are seconds since midnight. In the first case half of the work took 60 seconds,
  // so the other half needs one more minute. From 86390 to 20 is 10 + 20 = 30 seconds. The last
  // two cases show that "d" holds back the estimate until five seconds have passed.
  const std::vector<Case> cases = {
      {36000, 36060, 512, 1024, "psr",
       "512 out of 1024 complete\rStarted 10:00:00AM\r (about 1 minute remaining)"},
      {47107, 50000, 9, 9, "SR", "Started 1:05:07 PM"},
      {43200, 43201, 1, 2, "s", "Started 12:00:00AM"},
      {7, 8, 1, 2, "s", "Started 12:00:07AM"},
      {100, 7423, 1, 2, "r", " (about 2 hours 2 minutes 3 seconds remaining)"},
      {100, 101.25, 1, 2, "r", " (about 1 seconds remaining)"},
      {86390, 20, 1, 2, "r", " (about 30 seconds remaining)"},  // Across midnight.
      {100, 104, 1, 2, "srd", "Started 12:01:40AM"},
      {100, 105, 1, 2, "rd", " (about 5 seconds remaining)"},
  };
  // Each case is copied because TimeLeft takes the marker by reference and may set it.
  for (Case c : cases) {
    EXPECT_EQ(TimeLeft(c.marker, c.progress, c.total, c.format, c.now), c.text);
  }
}

TEST(TimeLeft, RestartsUntilThereIsSomethingToEstimateFrom) {
  // A marker of 0 or a total of 0 sets the marker to the current time and leaves just the progress
  // text.
  double marker = 0;
  EXPECT_EQ(TimeLeft(marker, 5, 10, "psr", 100), "5 out of 10 complete");
  EXPECT_EQ(marker, 100);
  EXPECT_EQ(TimeLeft(marker, 5, 0, "psr", 200), "5 out of 0 complete");
  EXPECT_EQ(marker, 200);
}

TEST(Compression, RoundTripsShortAndIncompressibleData) {
  std::string noise(50'000, '\0');
  std::ranges::generate(
      noise, [random = std::minstd_rand(7)]() mutable { return static_cast<char>(random() >> 8); });
  for (const std::string& data : {"a"s, noise.substr(0, 10), noise, std::string(100'000, ' ')}) {
    EXPECT_EQ(UnCompressIt(CompressIt(data)), data);
  }
  // Fifteen digits with the unpacked length stand in front of the zlib stream, whose own first
  // byte is the x.
  EXPECT_THAT(zlib("Zip", std::string(1000, ' ')).value_or(""),
              ::testing::StartsWith("000000000001000x"));
  EXPECT_EQ(zlib("ZIPPED", "a"), std::nullopt);
}

TEST(Compression, AWrongLengthOrStreamGivesTheEmptyText) {
  const std::string stream = CompressIt("hello").substr(15);
  for (const char* length : {"000000000000004", "000000000000006", "999999999999999",
                             "-00000000000005", "five           "}) {
    EXPECT_EQ(UnCompressIt(length + stream), "") << length;
  }
  // The length is right here; what is missing is the last byte of the stream's closing checksum,
  // so the five characters alone do not prove it whole.
  EXPECT_EQ(UnCompressIt("000000000000005" + stream.substr(0, stream.size() - 1)), "");
}

TEST(Compression, GzipMemberLayout) {
  const std::string rest = "\x4B\x4C\x4A\x06\x00\xC2\x41\x24\x35\x03\0\0\0"s;
  // A name is trimmed, ends in a zero byte and turns the fourth header byte from 0 to 8. It is a
  // literal of its own because an "a" right after \xFF would be read as one more hex digit. The s
  // suffix keeps the zero bytes.
  EXPECT_EQ(GZIP("abc", " a.txt "), "\x1F\x8B\x08\x08\0\0\0\0\0\xFF"s + "a.txt" + '\0' + rest);
  EXPECT_EQ(GZIP("abc"), "\x1F\x8B\x08\0\0\0\0\0\0\xFF"s + rest);
}

}  // namespace
}  // namespace loader
