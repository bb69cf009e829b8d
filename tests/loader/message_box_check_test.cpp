/*
 * Runs whole update checks in the fake world and reads the outcome from the boxes shown, the
 * requests sent and the version kept in the key file. Answers are queued beforehand in the order
 * of the questions, because an unplanned question throws. The cases lead from finding the key
 * files through asking, downloading and installing to the ways in which those steps can fail.
 */
#include "loader/message_box_check.h"

#include "base/ascii.h"
#include "loader/applications.h"
#include "loader/fake_world.h"

namespace loader {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using MessageBoxCheck = FakeWorld;

TEST_F(MessageBoxCheck, OnlySoundKeyFilesAreListed) {
  AddApplication("Sound", "ASK");
  AddApplication("Never", "never");
  const std::string sound = folder.Read("Sound.KEY");
  folder.Write("Text.KEY", "A licence key");
  // 70 bytes end inside the field descriptors, which reach up to byte 192.
  folder.Write("Cut.KEY", sound.substr(0, 70));
  // Both names have seven letters, so the table stays well formed and merely lacks the field.
  folder.Write("Other.KEY", base::ReplaceAll(sound, "UPD_URL", "ADDRESS"));
  const std::string version = services.scrambler.Scram("1.0.0    ");
  // Two characters of the scrambled version change while its length stays. This is the one bad
  // file that the user hears about; the others are passed over in silence.
  folder.Write("Edited.KEY", base::ReplaceAll(sound, version, "00" + version.substr(2)));

  EXPECT_THAT(FindApps(services), ElementsAre(Field(&Application::name, "Sound")));
  EXPECT_THAT(user.boxes, ElementsAre("Key File " + data_dir + "Edited.KEY is Invalid"));
}

TEST_F(MessageBoxCheck, InstallsOnceAndRemembersIt) {
  AddApplication("App", "ASK");
  Publish("App");
  // The first run uses two answers, to check and to install. The second uses one, because the
  // stored version is by then the newest.
  user.answers = {Answer::kYes, Answer::kYes, Answer::kYes};
  EXPECT_TRUE(CheckForUpdates1(services));
  EXPECT_TRUE(CheckForUpdates1(services));

  const char* question = "Do you want to check the internet for updates to App Pro?";
  EXPECT_THAT(
      user.boxes,
      ElementsAre(question,
                  "[Install Update?] What is new\r\n\r\nDo you want to install v1.1.0 of App Pro?",
                  question));
  // The version's four padding blanks are sent as %20, whereas the league has lost its trailing
  // blank.
  EXPECT_EQ(
      internet.requests.front(),
      std::string(kServlet) + "?prg=XXXX&app=App&ver=1.0.0%20%20%20%20&league=North%20%26%20South");
  EXPECT_EQ(StoredVersion("App"), "1.1.0    ");
  EXPECT_EQ(user.wait, "");
}

TEST_F(MessageBoxCheck, NoAsksAboutTheFutureAndCancelStopsEverything) {
  for (const char* name : {"A", "B", "C", "D"}) {
    AddApplication(name, "AUTO");
    Publish(name);
  }
  // With AUTO the first question is whether to install. A takes No and No and becomes ASK, B takes
  // No and Cancel and becomes NEVER, and C's Cancel ends the run before D is reached. That makes
  // five boxes.
  user.answers = {Answer::kNo, Answer::kNo, Answer::kNo, Answer::kCancel, Answer::kCancel};
  EXPECT_FALSE(CheckForUpdates1(services));
  EXPECT_EQ(ReadUpdateMode(data_dir + "A.KEY"), "ASK");
  EXPECT_EQ(ReadUpdateMode(data_dir + "B.KEY"), "NEVER");
  EXPECT_EQ(user.boxes.size(), 5U);
  EXPECT_THAT(programs.calls, IsEmpty());
}

TEST_F(MessageBoxCheck, EachFailureIsToldAndTheApplicationStillRuns) {
  const std::string page = "http://host/app/";
  const std::string archive = page + "app.1.1.0.appl";
  const std::string refusal = "Update could not be downloaded. \r\n\r\nServer Response: \r\n";
  auto& pages = internet.pages;
  // The rows follow the course of an update, from the permission request to storing the version. A
  // package in a subfolder or with a longer name does not count as the main one, and the mute
  // package installs but has no version to store.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { pages.erase(kServlet); }, refusal + ".NULL."},
      {[&] { pages[kServlet] = {"<auth>REFUSED</auth>"}; }, refusal + "<auth>REFUSED</auth>"},
      {[&] { pages.erase(page); }, "Could not load update page from " + page},
      {[&] { pages[page] = {"<h1>404 Not Found"}; }, "Update page not found at " + page},
      {[&] { pages[archive].status = 500; }, "Error downloading update file!"},
      {[&] { pages[archive].body.resize(40); }, "Error extracting update file!"},
      {[&] { Publish("App", {{"App.app.txt", ""}}); }, "[Main .APP file Not Included] App.app was"},
      {[&] { Publish("App", {{"sub/App.app", ""}}); }, "[Main .APP file Not Included] App.app was"},
      {[&] { Publish("App", {{"App.app", "fails"}}); }, "[InstallUpdate Error] Error installing"},
      {[&] { Publish("App", {{"App.app", "mute"}}); }, "[Storing Version] Error setting installed"},
  };
  for (const auto& [spoil, message] : cases) {
    // Each round starts afresh: these calls renew the key file, the page and the archive, which
    // clears the damage of the row before.
    AddApplication("App", "AUTO");
    Publish("App");
    pages[kServlet] = {"<AUTH>REFUSED</AUTH>"};  // Only the exact spelling refuses.
    spoil();
    // Assigned anew each time, since rows that fail before the install question leave it unused.
    user.answers = {Answer::kYes};
    EXPECT_TRUE(CheckForUpdates1(services));
    // The last box is compared, as the install question may stand before it.
    EXPECT_THAT(user.boxes.back(), StartsWith(message));
    EXPECT_EQ(StoredVersion("App"), "1.0.0    ");
    EXPECT_EQ(user.wait, "");
  }
}

}  // namespace
}  // namespace loader
