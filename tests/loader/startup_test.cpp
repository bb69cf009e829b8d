/*
 * Checks two things the launcher does around its start: searching its folders for a package or an
 * icon, and overwriting older copies of itself with the running program. The search case deletes
 * each file once it is found, which lays bare the next in order. The replacement cases place
 * programs beside the running one, call ReplaceLauncherCopies and compare the files, the boxes and
 * the returned package.
 */
#include "base/file_system.h"
#include "loader/fake_world.h"
#include "loader/self_replacement.h"
#include "support/failing_file_system.h"

namespace loader {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(Folders, EachSearchHasItsOwnOrder) {
  const support::TempFolder root;
  // The three folders are mere prefixes within one real folder, so a file name such as mod-L.APP
  // shows which of them was searched.
  const Folders folders{root.path() + "\\prog-", root.path() + "\\data-", root.path() + "\\mod-"};
  const auto expect_order = [&](auto find, const std::vector<std::string>& names) {
    for (const std::string& name : names) root.Write(name, "");
    for (const std::string& name : names) {
      EXPECT_EQ(find(folders, "L"), root.path() + '\\' + name);
      base::Files().Remove(root.Path(name));
    }
    EXPECT_EQ(find(folders, "L"), std::nullopt);
  };
  expect_order(FindPackage,
               {"mod-L.APP", "mod-L.DLL", "data-L.APP", "data-L.DLL", "prog-L.APP", "prog-L.DLL"});
  // A copy's package is sought by extension first and folder second, and the mod- prefix is left
  // out.
  expect_order(FindPackageOfCopy, {"prog-L.APP", "data-L.APP", "prog-L.DLL", "data-L.DLL"});
  expect_order(FindIcon, {"prog-L.ICO", "data-L.ICO"});
}

class SelfReplacement : public FakeWorld {
 protected:
  static constexpr const char* kOld = "<launcher>1</launcher>";
  static constexpr const char* kNew = "<launcher>2</launcher>";

  // Every case thus starts with a running launcher of version 2, newer than the copies marked 1.
  SelfReplacement() { AddProgram("RUNNING", kNew); }

  std::string AddProgram(const std::string& stem, const char* content) {
    folder.Write(stem + ".APP", "");
    return folder.Write(stem + ".EXE", content);
  }
};

TEST_F(SelfReplacement, TouchesOnlyOtherLaunchersThatHaveAPackage) {
  // ALIEN has a package but no launcher tag, and STRAY is a launcher without a package, so both
  // must keep their content.
  AddProgram("ALIEN", "another program with a package of its own");
  AddProgram("B", kOld);
  AddProgram("C", kOld);
  folder.Write("STRAY.EXE", kOld);
  auto expected = folder.Snapshot();
  expected["B.EXE"] = expected["C.EXE"] = kNew;

  // Of the two replaced copies, the package of the first is returned for launching.
  EXPECT_EQ(ReplaceLauncherCopies(services, "RUNNING"), data_dir + "B.APP");
  EXPECT_EQ(folder.Snapshot(), expected);
  EXPECT_THAT(user.boxes,
              ElementsAre("2 .EXE FILE(s) updated!\rReady to launch \"" + data_dir + "B.APP\""));
}

TEST_F(SelfReplacement, WaitsFiveMinutesForACopyInUse) {
  // This handle stays open for the whole case, so A cannot be replaced and is given up.
  const auto stays = base::Files().Open(AddProgram("A", kOld), base::OpenMode::kRead);
  auto leaves = base::Files().Open(AddProgram("B", kOld), base::OpenMode::kRead);
  const double start = clock.now;
  clock.after_sleep = [&] {
    // B comes free 320 seconds after the start, past the five minutes spent on A, so the wait must
    // begin again for each copy. The exact comparison needs the sleeps to land on 320.
    if (clock.now - start == 320) leaves.reset();
  };
  EXPECT_EQ(ReplaceLauncherCopies(services, "RUNNING"), data_dir + "B.APP");
  EXPECT_EQ(folder.Read("A.EXE"), kOld);
  EXPECT_EQ(clock.now - start, 320);
}

TEST_F(SelfReplacement, AFailureIsReportedAndLeavesTheCopyWhole) {
  AddProgram("A", kOld);
  // A is not written again between rounds, because a failed replacement must have left it old.
  support::ForEachFailingChange(
      [&] { user.boxes.clear(); }, [&] { ReplaceLauncherCopies(services, "RUNNING"); },
      [&](bool failed) {
        // Even a failed replacement may not leave a partly written program.
        EXPECT_EQ(folder.Read("A.EXE"), failed ? kOld : kNew);
        if (!failed) return;
        EXPECT_THAT(user.boxes,
                    ElementsAre(StartsWith("Error while updating \"" + data_dir + "A.EXE\"\rMsg: "),
                                "0 .EXE FILE(s) updated!\rReady to launch \"RUNNING\""));
      });
}

}  // namespace
}  // namespace loader
