/*
 * Takes the update list through its whole course in a fake world of applications, web pages,
 * programs and a user. Opening it reads the stored modes and decides whether to check at once, ask
 * or stay closed. Check then asks the server about the applications and fills the lines, and
 * GetUpdates, which works on what Check found, downloads, unpacks and installs. It returns true
 * when a newer launcher has been started in place of this one.
 */
#include "loader/update_list.h"

#include "base/file_system.h"
#include "loader/fake_world.h"

namespace loader {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Line = UpdateList::Line;

class UpdateForm : public FakeWorld {
 protected:
  // Each call builds a new list from the files as they are now, so a test can change modes between
  // calls.
  UpdateList Opened() {
    return {services, [] {}};
  }
  UpdateList Checked() {
    UpdateList list = Opened();
    list.Check();
    return list;
  }
};

TEST_F(UpdateForm, OpensAccordingToTheModes) {
  using enum UpdateList::Opening;
  AddApplication("A", "NEVER");
  // An unknown mode counts like NEVER: the application is not listed and gives no reason to open.
  AddApplication("B", "odd");
  EXPECT_EQ(Opened().opening(), kNotAtAll);
  AddApplication("B", "AUTO");
  EXPECT_EQ(Opened().opening(), kCheckingAtOnce);
  // One application that asks is enough to ask the user, even beside an automatic one.
  AddApplication("C", "ASK");
  EXPECT_EQ(Opened().opening(), kAskingUser);
  EXPECT_THAT(Opened().Lines(), ElementsAre(Line{"B", "Automatic"}, Line{"C", "Ask User"}));
  // The mere presence of this file, though empty, makes C automatic without a change to its own
  // mode.
  folder.Write("Auto.upd", "");
  EXPECT_EQ(Opened().opening(), kCheckingAtOnce);
  EXPECT_EQ(Opened().Lines().back().status, "Automatic");
}

TEST_F(UpdateForm, DoubleClicksStepTheModeAndEndTheAutomaticMarker) {
  AddApplication("A", "ASK");
  folder.Write("Auto.upd", "");
  UpdateList list = Opened();
  // A is shown as Automatic because of the marker, but the click steps the stored mode: ASK
  // becomes AUTO, not NEVER.
  for (const auto& [stored, shown] :
       brixzip::NamedContents{{"AUTO", "Automatic"}, {"NEVER", "Disabled"}, {"ASK", "Ask User"}}) {
    EXPECT_EQ(list.Activate(0), std::nullopt);
    EXPECT_EQ(ReadUpdateMode(data_dir + "A.KEY"), stored);
    EXPECT_EQ(list.Lines()[0].status, shown);
  }
  EXPECT_FALSE(base::FileExists(data_dir + "Auto.upd"));

  // From ASK two more clicks lead over AUTO to NEVER. The line stays in the open list, but the
  // check sends no request for it.
  list.Activate(0);
  list.Activate(0);
  list.Check();
  EXPECT_EQ(list.Description(0), "Disabled");
  EXPECT_THAT(internet.requests, IsEmpty());

  // Without the key file the new mode cannot be stored, and the click returns the error text
  // instead of nothing.
  base::Files().Remove(data_dir + "A.KEY");
  EXPECT_THAT(list.Activate(0).value_or(""), StartsWith("Error Setting Preference: "));
}

TEST_F(UpdateForm, ListsWhatTheCheckFoundAndThenTheMessages) {
  for (const char* name : {"A", "B", "C", "D"}) AddApplication(name, "ASK");
  Publish("A");
  // The folder page of B names no update, just the two halves of a message: the .info text becomes
  // the description, and the .html page is opened by a double click.
  internet.pages["http://host/b/"].body =
      R"(<a href="b(01.00.000.msg.info"><a href="b(01.00.000.msg.html">)";
  internet.pages["http://host/b/b(01.00.000.msg.info"] = {"Read this"};
  internet.pages["http://host/c/"] = {"404 not found"};
  internet.pages.erase("http://host/d/");

  UpdateList list = Checked();
  EXPECT_THAT(list.Lines(), ElementsAre(Line{"A", "Available", "v1.1.0"},
                                        Line{"B", "Not Available", "Nothing New"},
                                        Line{"C", "Not Available", "Not Found"},
                                        Line{"D", "Not Available", "Socket Error"},
                                        Line{"Message for B users", "Double Click", "To View"}));
  EXPECT_EQ(list.Description(0), "What is new");
  EXPECT_EQ(list.Description(4), "Read this");
  EXPECT_EQ(list.Description(5), "");
  list.Activate(4);
  EXPECT_THAT(programs.calls, ElementsAre("Open http://host/b/b(01.00.000.msg.html "));
}

TEST_F(UpdateForm, FallsBackToTheServletUnlessAnEndpointIsSet) {
  // The & within the league's name is escaped, as it would otherwise end the parameter. The
  // version is sent as stored, filled with blanks to nine characters.
  const std::string query = "?prg=XXXX&app=A&league=North%20%26%20South&ver=1.0.0%20%20%20%20";
  AddApplication("A", "AUTO");
  internet.pages[kServlet] = {
      "<AUTH>NO</AUTH><short-reason>Unpaid</short-reason><long-reason>Pay</long-reason>"};
  // A reply without the tags and one that carries a server error despite its OK both count as no
  // answer, so the servlet is asked next.
  for (const char* reply : {"no tags", "<auth>OK</auth> 500 Internal Server Error"}) {
    internet.pages[kScript] = {reply};
    internet.requests.clear();
    const UpdateList list = Checked();
    EXPECT_THAT(internet.requests, ElementsAre(kScript + query, kServlet + query));
    EXPECT_THAT(list.Lines(), ElementsAre(Line{"A", "Not Available", "Unpaid"}));
    EXPECT_EQ(list.Description(0),
              "Update could not be downloaded. \r\n\r\nPay\r\n\r\n"
              "Complete Server Response: \r\n" +
                  internet.pages[kServlet].body);
  }
  // The blank and the line end around the address are trimmed. Nothing answers there, and neither
  // of the usual addresses is tried instead.
  folder.Write("UpdateUrl.UPD", " https://other/check\r\n");
  internet.requests.clear();
  EXPECT_THAT(Checked().Lines(), ElementsAre(Line{"A", "Not Available", "Refused"}));
  EXPECT_THAT(internet.requests, ElementsAre("https://other/check" + query));
}

TEST_F(UpdateForm, OneFailedUpdateDoesNotStopTheOthers) {
  // Each application but E fails at its own step: A while downloading, B while unpacking, C while
  // installing. D.appendix does not pass for D.app, and F.app in a subfolder is installed but does
  // not count as the application's own file. Extra.APP, which has no key file, does not disturb E.
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddApplication(name, "AUTO");
  Publish("A");
  internet.pages["http://host/a/a.1.1.0.appl"].breaks_off = true;
  Publish("B", {{"C:B.app", ""}});
  Publish("C", {{"C.app", "throws"}});
  Publish("D", {{"D.appendix", ""}});
  Publish("E", {{"Extra.APP", "has no key file"}, {"E.app", "<version>1.1.0-and-more</version>"}});
  Publish("F", {{"sub/F.app", "<version>1.1.0</version>"}});

  UpdateList list = Checked();
  EXPECT_FALSE(list.GetUpdates());
  const std::string details = "\r\rDetails that may be useful for support are on the clipboard.";
  EXPECT_THAT(
      user.boxes,
      ElementsAre("Error downloading update file!", "Error extracting update file!" + details,
                  "Error installing update file: (" + data_dir + "C.app)!" + details,
                  StartsWith("D.app was not found in update.\r"),
                  StartsWith("F.app was not found in update.\r")));
  // Two boxes point to the clipboard, which holds the later error, that of C.
  EXPECT_EQ(user.clipboard, "The package broke.");
  EXPECT_EQ(list.Lines()[0].detail, "Error Downloading");
  EXPECT_THAT(programs.calls, ElementsAre("InstallUpdate C.app", "InstallUpdate Extra.APP",
                                          "InstallUpdate E.app", "InstallUpdate F.app"));
  // A failed update keeps the old version on record. The new one of E is cut to the nine
  // characters of its field.
  EXPECT_EQ(StoredVersion("C"), "1.0.0    ");
  EXPECT_EQ(StoredVersion("F"), "1.0.0    ");
  EXPECT_EQ(StoredVersion("E"), "1.1.0-and");
}

TEST_F(UpdateForm, HandsOverOnlyToANewerLauncherThatStarts) {
  AddApplication("A", "AUTO");
  // Neither an older launcher nor a newer one in a folder below the data folder takes over.
  const std::vector<std::pair<std::string, std::string>> kept = {
      {"Loader.exe", "<launcher>1.27.0.9</launcher>"},
      {"old/LOADER.EXE", "<launcher>1.100.0.0</launcher>"}};
  for (const auto& [path, launcher] : kept) {
    Publish("A", {{path, launcher}});
    EXPECT_FALSE(Checked().GetUpdates()) << path;
    EXPECT_THAT(programs.calls, IsEmpty()) << path;
  }

  // Neither package above holds an A.app, which may have brought up boxes. The next one holds none
  // either, yet shows no box, because the new launcher takes over first.
  user.boxes.clear();
  Publish("A", {{"Loader.exe", "<launcher>1.100.0.0</launcher>"}});
  EXPECT_TRUE(Checked().GetUpdates());
  EXPECT_THAT(programs.calls, ElementsAre("Open " + data_dir + "Loader.exe UPDATE,RUN"));
  EXPECT_THAT(user.boxes, IsEmpty());

  // If the new launcher cannot be started, the result is false, so that this one carries on.
  programs.shell_works = false;
  EXPECT_FALSE(Checked().GetUpdates());
  EXPECT_THAT(user.boxes, ElementsAre(EndsWith("could not be started.")));
}

}  // namespace
}  // namespace loader
