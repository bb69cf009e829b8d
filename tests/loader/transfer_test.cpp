/*
 * Reads addresses and downloads an update from a fake internet, where a test sets the body, stated
 * length, status, speed and breaking off of an answer. The outcome is read from the returned
 * value, from the files left in the folder and from what the user was shown. Slow answers cost
 * time on the fake clock alone.
 */
#include "loader/download.h"
#include "loader/fake_world.h"
#include "loader/read_url.h"
#include "support/failing_file_system.h"

namespace loader {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Transfers : public FakeWorld {
 protected:
  static constexpr const char* kUrl = "https://host/file";

  std::optional<std::string> Download(const FakeInternet::Page& page) {
    internet.pages[kUrl] = page;
    return DownloadUpdate(services, {.name = "App"},
                          {.download_url = kUrl, .version_text = "1.1.0"});
  }
};

TEST_F(Transfers, ATextIsAnyWholeBodyEvenOfAnErrorPage) {
  internet.pages[kUrl] = {.body = "404 Not Found", .status = 404};
  EXPECT_EQ(ReadURL(services, kUrl), "404 Not Found");
  // Nine bytes came where 20 were stated, so the text is dropped rather than returned in part.
  internet.pages[kUrl] = {.body = "<auth>REF", .content_length = 20};
  EXPECT_EQ(ReadURL(services, kUrl), std::nullopt);
}

TEST_F(Transfers, AFailureToConnectGoesToTheFeedbackOrElseToTheUser) {
  std::string status;
  // The feedback returns false as soon as a status arrives, and its presence keeps the message
  // away from the user.
  EXPECT_EQ(ReadURL(services, kUrl,
                    {.feedback = [&](const Transfer& t) { return (status = t.status).empty(); }}),
            std::nullopt);
  EXPECT_EQ(status, "Error: no answer");
  EXPECT_THAT(user.waits, IsEmpty());

  internet.pages["file://c:/secret"] = {"secret"};
  EXPECT_EQ(ReadURL(services, "file://c:/secret"), std::nullopt);
  EXPECT_THAT(user.waits, ElementsAre(HasSubstr("Cannot open URL")));
}

TEST_F(Transfers, AFileHoldsOnlyWhatThisAnswerBrought) {
  internet.pages[kUrl] = {"aabbccddee"};
  // With two bytes a read, the feedback says stop at 6. The block that led to the stop is still
  // written, and nothing of the longer old file remains behind it.
  const ReadOptions options{.feedback = [](const Transfer& t) { return t.bytes_read < 6; },
                            .buffer_size = 2};
  EXPECT_EQ(ReadURL(services, kUrl, options, folder.Write("out", "a longer old file")), false);
  EXPECT_EQ(folder.Read("out"), "aabbcc");

  internet.pages[kUrl].status = 404;
  // A text read accepts the body of a 404 page, but a read into a file fails and removes the old
  // file as well.
  EXPECT_EQ(ReadURL(services, kUrl, {}, folder.Write("out", "an old file")), false);
  EXPECT_THAT(folder.Snapshot(), IsEmpty());
}

TEST_F(Transfers, ASlowOrEndlessServerTextIsGivenUp) {
  internet.pages[kUrl] = {.body = std::string(1 << 20, 'x'), .seconds_per_read = 8};
  const double start = clock.now;
  EXPECT_EQ(ReadServerText(services, kUrl), std::nullopt);
  EXPECT_LT(clock.now - start, 40);
  // This page is not slow, so here it is the size of 17 MiB that ends the reading.
  internet.pages[kUrl] = {std::string(17 << 20, 'x')};
  EXPECT_EQ(ReadServerText(services, kUrl), std::nullopt);
}

TEST_F(Transfers, AnIncompleteDownloadFailsAndLeavesNoFile) {
  for (const FakeInternet::Page& page :
       std::vector<FakeInternet::Page>{{.body = "gone", .status = 404},
                                       {.body = "short", .content_length = 6},
                                       {.body = "broken", .breaks_off = true}}) {
    EXPECT_EQ(Download(page), std::nullopt) << page.body;
    EXPECT_THAT(folder.Snapshot(), IsEmpty());
  }
  std::optional<std::string> archive;
  // Each disk failure must give neither an archive nor a leftover file; a caller may take a
  // returned archive as fully stored.
  support::ForEachFailingChange([] {}, [&] { archive = Download({"whole"}); },
                                [&](bool disk_failed) {
                                  EXPECT_EQ(archive.has_value(), !disk_failed);
                                  EXPECT_EQ(folder.Snapshot().size(), disk_failed ? 0U : 1U);
                                });
  EXPECT_EQ(folder.Read("App.1.1.0.appl"), "whole");
}

TEST_F(Transfers, ProgressIsShownByTheClockAgainstTheStatedSize) {
  const std::string body(102'400, 'x');
  // In reads of 1024 bytes this body takes 100 reads, yet fewer than 20 texts are shown. The first
  // 8192 bytes take 8/64 = 0.125 seconds, so the other 94208 need about 1.4, shown as 1.
  Download({.body = body, .content_length = 102'400, .seconds_per_read = 1.0 / 64});
  EXPECT_LT(user.waits.size(), 20U);
  EXPECT_THAT(user.waits, Contains("Downloading Update \"App.1.1.0.appl\"...\r\r8192 out of 102400 "
                                   "complete\rStarted 10:00:00AM\r (about 1 seconds remaining)"));
  EXPECT_EQ(user.wait, "");

  // The header is 28 bytes long, hence 102,428. The size it states, 5000, replaces the content
  // length as the total.
  Download({.body = "APPL:--------------000005000" + body, .content_length = 102'428});
  EXPECT_THAT(user.waits.back(), HasSubstr("1024 out of 5000 complete"));
}

TEST_F(Transfers, EscapeCancelsOnlyWhenConfirmed) {
  // Escape stays pressed: the first answer lets the download go on, and the question comes again
  // at a later read.
  user.escape = true;
  user.answers = {Answer::kNo, Answer::kYes};
  EXPECT_EQ(Download({.body = std::string(9000, 'x'), .seconds_per_read = 1}), std::nullopt);
  EXPECT_THAT(user.boxes,
              ::testing::AllOf(::testing::SizeIs(2),
                               Contains("Are you sure you want to cancel the download?")));
}

}  // namespace
}  // namespace loader
