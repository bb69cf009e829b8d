/*
 * Feeds small update pages to the page readers and compares the versions and message names they
 * pick. The helpers write the pair of links that a release or a message needs, so a case can drop
 * one half or alter a name and show that it is then passed over. The mask inside a message name
 * decides which installed versions the message is for, and it is tested on its own as well.
 */
#include <gmock/gmock.h>

#include "loader/updates.h"
#include "loader/user_messages.h"

namespace loader {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Link(const std::string& target) { return "<a href=\"" + target + "\">x</a>\n"; }
std::string Release(const std::string& stem) { return Link(stem + ".appl") + Link(stem + ".info"); }
std::string Message(const std::string& name) {
  return Link(name + ".msg.html") + Link(name + ".msg.info");
}

TEST(NewestVersion, NeedsBothFilesAndAHigherNumber) {
  // 1.3.0 lacks its archive and 1.4.0 its notes, apple is another application, and the last two
  // names do not have three numbers. That leaves 1.2.10 and 1.2.4, where comparing as text would
  // wrongly prefer the 4.
  const std::string page = Release("app.1.2.10") + Link("app.1.3.0.info") + Link("app.1.4.0.appl") +
                           Release("app.1.2.4") + Release("apple.9.0.0") + Release("app.9.0") +
                           Release("app.9.0.0.1");
  EXPECT_EQ(NewestVersion("App", page, "01.02.003"), "1.2.10");
  EXPECT_EQ(NewestVersion("App", page, "01.02.010"), std::nullopt);
}

TEST(NewestVersion, TakesEitherLinkFormInAnyCaseAndTheLastOfEquals) {
  // Both names mean the same version, so the later one wins and is returned as it is spelled
  // there.
  const std::string page = Release("app.2.0.0") + Release("/Update/App/App.02.00.000");
  EXPECT_EQ(NewestVersion("App", page, "1"), "02.00.000");
  EXPECT_EQ(NewestVersion("App", Release("/update/other/app.2.0.0"), "1"), std::nullopt);
}

TEST(Listing, NamesThatCouldChangeAPathAreIgnored) {
  // Separators count whether plain or percent-coded, and so do the starts of a query or fragment
  // and line breaks.
  for (const std::string tail : {"/x", "\\x", ":x", "%2fx", "%5Cx", "?x", "#x", "\r\nx"}) {
    EXPECT_EQ(NewestVersion("app", Release("app.2.0.0" + tail), "1"), std::nullopt) << tail;
    EXPECT_THAT(MessageNames("app", Message("app.01.00.000" + tail), "1"), IsEmpty()) << tail;
  }
  EXPECT_THAT(MessageNames("app", Message("../.01.00.000"), "1"), IsEmpty());
}

TEST(MessageMask, Applies) {
  struct Case {
    const char* mask;
    std::vector<const char*> applies, does_not;
  };
  // The sign before a part sets its test: a dot for equal, ( for at most and ) for at least, with
  // % and _ as wildcard digits. The first part that differs can settle it: (02.00.000 takes
  // 1.9.999 because 1 is below 2. An unknown sign or a short mask never applies.
  const std::vector<Case> cases = {
      {".01.02.003", {"01.02.003", "1.2.3    "}, {"1.2.4"}},
      {".01.%%.___", {"1.0.0", "1.99.999"}, {"2.0.0", "10.1.0"}},
      {"(02.00.000", {"1.9.999", "2.0.0"}, {"2.0.1", "2.1.0", "3.0.0"}},
      {")01.05.000", {"1.5.0", "1.6.0", "3.0.0"}, {"1.4.999", "0.9.0"}},
      {".02(05.%%%", {"2.4.0", "2.5.999"}, {"1.0.0", "2.6.0"}},
      {".02.0_)010", {"2.3.10", "2.9.11"}, {"2.3.9", "2.10.11", "3.3.11"}},
      {")01(05.000", {"1.4.0"}, {"1.6.0", "2.0.0"}},  // An upper bound counts before a lower one.
      {"-01.02.003", {}, {"1.2.3"}},
      {".01.02.00", {}, {"1.2.0"}},
  };
  for (const Case& c : cases) {
    for (const char* version : c.applies)
      EXPECT_TRUE(MaskApplies(c.mask, version)) << c.mask << version;
    for (const char* version : c.does_not)
      EXPECT_FALSE(MaskApplies(c.mask, version)) << c.mask << version;
  }
}

TEST(MessageNames, AreFoundWhereverAndHoweverTheyAreLinked) {
  // The coded %29 and %25 are read as ) and %, yet the name is returned as linked. In
  // app.01.00.%25 the end also works as it stands, a wildcard before 25, which fits 025. The last
  // two are left out: one is for version 2.0.0, the other has no .msg.html link.
  const std::string page = Message("app(02.00.000") + Message("/update/app/App.01.%%.___") +
                           Message("app%2901.%25%25.000") + Message("app.01.00.%25") +
                           Message("app.02.00.000") + Link("app.01.00.025.msg.info");
  EXPECT_THAT(
      MessageNames("App", page, "1.0.25"),
      ElementsAre("app(02.00.000", "app.01.%%.___", "app%2901.%25%25.000", "app.01.00.%25"));
}

}  // namespace
}  // namespace loader
