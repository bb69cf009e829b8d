/*
 * Checks that an update goes in completely or leaves the folder as it was. The cases build an
 * archive, install it into a temporary folder and compare a snapshot of that folder with the
 * expected files. InstallWithFaults repeats one installation while the disk changes fail in turn,
 * and FileSwap::Recover then plays the next start of the launcher. Further cases cover signatures,
 * refused names, two launchers at work at once and the rewriting of a key file.
 */
#include "loader/installation.h"

#include "base/whole_file.h"
#include "loader/fake_world.h"
#include "loader/file_swap.h"
#include "support/failing_file_system.h"

namespace loader {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Failure = support::FailingFileSystem::Failure;
using Files = std::map<std::string, std::string>;

// A launcher without a signature accepts every update listed here. One with a signer demands a
// valid update whose signer is exactly the same: a longer name that begins alike fails, and two
// empty names do not count as a match.
TEST(IsTrusted, BySignerAndState) {
  using enum Signature::State;
  struct Case {
    Signature launcher, update;
    bool trusted;
  };
  const std::vector<Case> cases = {
      {{kNone}, {kNone}, true},
      {{kNone}, {kInvalid, "CN=Other"}, true},
      {{kValid, "CN=Us"}, {kValid, "CN=Us"}, true},
      {{kValid, "CN=Us"}, {kNone}, false},
      {{kValid, "CN=Us"}, {kInvalid, "CN=Us"}, false},
      {{kValid, "CN=Us"}, {kValid, "CN=Us, O=Other"}, false},
      {{kInvalid, "CN=Us"}, {kValid, "CN=Us"}, true},  // An expired launcher can still be renewed.
      {{kInvalid, "CN=Us"}, {kNone}, false},
      {{kInvalid, ""}, {kValid, ""}, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(IsTrusted(cases[i].launcher, cases[i].update), cases[i].trusted) << "case " << i;
  }
}

class Installation : public FakeWorld {
 protected:
  std::vector<std::string> Install(const brixzip::NamedContents& files) {
    return InstallFiles(services, downloads_.Write("a.appl", brixzip::BuildZip(files)));
  }

  // Installs with each change to the disk failing in turn. `check` sees the folder afterwards.
  void InstallWithFaults(Failure failure, const std::function<void(bool reported)>& check) {
    // The archive is built once, outside the rounds, so that writing it is not among the changes
    // that are made to fail.
    const std::string archive =
        downloads_.Write("a.appl", brixzip::BuildZip({after_.begin(), after_.end()}));
    bool reported = false;
    support::ForEachFailingChange(
        [&] {
          // Removes what an earlier round may have added, innermost first, because a folder must
          // be empty before it can go.
          for (const char* path : {"b/c/added", "b/c", "b"}) base::TryRemove(data_dir + path);
          for (const auto& [name, content] : before_) folder.Write(name, content);
        },
        [&] {
          // Stays true if InstallFiles throws, since the line that clears it is then skipped. The
          // check gets this flag and not the one from ForEachFailingChange, because what matters
          // is whether the installation reported a failure.
          reported = true;
          InstallFiles(services, archive);
          reported = false;
        },
        [&](bool) { check(reported); }, failure);
  }

  // Two files are replaced, and between them one is added in two new folders, so a fault can
  // strike with some of the work done and some still ahead.
  const Files before_ = {{"a.app", "old package"}, {"z.frx", "old report"}};
  const Files after_ = {{"a.app", "new package"}, {"b/c/added", "added"}, {"z.frx", "new report"}};
  // Kept apart from the installation folder, so that the archive does not turn up in its
  // snapshots.
  support::TempFolder downloads_;
};

TEST_F(Installation, ReplacesAndAddsAndLeavesNothingElse) {
  folder.Write("a.app", "old");
  // The repeated folder entry is accepted but listed once, and the returned paths use backslashes.
  EXPECT_THAT(Install({{"a.app", "new"}, {"sub/", ""}, {"sub/b", "b"}, {"sub/", ""}}),
              ElementsAre(data_dir + "a.app", data_dir + "sub\\", data_dir + "sub\\b"));
  EXPECT_EQ(folder.Snapshot(), (Files{{"a.app", "new"}, {"sub/b", "b"}}));
  // Snapshots list files and not folders, so an empty working folder left behind would show only
  // here.
  EXPECT_FALSE(base::FolderExists(data_dir + "~LOADER.TMP"));
}

TEST_F(Installation, ARefusedUpdateChangesNothing) {
  // Signing the launcher is what makes the signature rows below fail; an unsigned one would accept
  // them.
  services.launcher.signature = {Signature::State::kValid, "Us"};
  const std::string ours = "<signer>Us</signer>";
  folder.Write("a.app", "old");
  // An existing folder for the row that brings a file of the same name.
  base::Files().MakeFolder(data_dir + "reports");
  const Files before = folder.Snapshot();

  // Each row is added to a sound package, and says why the whole is refused.
  const std::string broken = ours + " but broken";
  // The second copies of a.app carry a valid signer, so those rows are refused for the clash
  // alone. Names clash if they differ just in case, accented letters included, or in the kind of
  // slash.
  const std::vector<std::pair<brixzip::NamedContents, std::string>> cases = {
      {{{"../outside", ""}}, "the name \"../outside\" is not allowed"},
      {{{"sub/helper.Dll", "unsigned"}}, "sub\\helper.Dll has no valid signature"},
      {{{"LOADER.EXE", "<signer>Them</signer>"}}, "LOADER.EXE has no valid signature"},
      {{{"~loader.tmp/journal", "Aa.app\n"}}, "~loader.tmp\\journal is reserved"},
      {{{"reports", "a file in place of a folder"}}, "reports"},
      {{{"A.APP", broken}}, "The update holds both a.app and A.APP, which are one file."},
      {{{"a.app", broken}}, "The update holds a.app twice."},
      {{{"Sub/b.frx", ""}, {"sub/B.frx", ""}}, "both Sub\\b.frx and sub\\B.frx, which"},
      {{{"sub/b.frx", ""}, {"sub\\b.frx", ""}}, "The update holds sub\\b.frx twice."},
      {{{"caf\xE9.frx", ""}, {"CAF\xC9.frx", ""}}, "both caf\xE9.frx and CAF\xC9.frx, which"},
  };
  for (const auto& [added, reason] : cases) {
    brixzip::NamedContents files = {{"a.app", ours}};
    files.insert(files.end(), added.begin(), added.end());
    try {
      Install(files);
      // Records the failure without throwing, so the remaining rows still run.
      ADD_FAILURE() << added.back().first << " was installed";
    } catch (const std::exception& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr(reason));
    }
    EXPECT_EQ(folder.Snapshot(), before) << added.back().first;
  }
  // Shows that the setup does not refuse everything: a sound package goes in, and a text file
  // needs no signature.
  EXPECT_NO_THROW(Install({{"a.app", ours}, {"notes.txt", "needs no signature"}}));
}

TEST_F(Installation, AFailureAtAnyPointPutsEverythingBack) {
  // A single change fails and later ones work, so the installation is able to undo its own steps.
  InstallWithFaults(Failure::kOnce, [&](bool reported) {
    // After a success this must keep the new files.
    FileSwap::Recover(data_dir);
    EXPECT_EQ(folder.Snapshot(), reported ? before_ : after_);
    EXPECT_EQ(base::FolderExists(data_dir + "b"), !reported);
  });
}

TEST_F(Installation, AKillAtAnyPointLeavesWholeFilesAndIsUndoneAtTheNextStart) {
  // From the failing change on nothing can be written, as after a kill, so the undoing is left to
  // Recover.
  InstallWithFaults(Failure::kForGood, [&](bool reported) {
    for (const auto& [name, content] : before_) {
      // Before Recover runs, some files may be old and others new, but none may be cut short or
      // mixed.
      EXPECT_THAT(folder.Read(name), AnyOf(content, after_.at(name)));
    }
    FileSwap::Recover(data_dir);
    EXPECT_EQ(folder.Snapshot(), reported ? before_ : after_);
  });
}

TEST_F(Installation, AnotherLauncherKeepsOutOfOneUnderWay) {
  FileSwap swap(data_dir);
  base::ReplaceWholeFile(swap.staging() + "a.app", "new");
  // The swap is still open, so this must leave its staged file alone; otherwise the Commit below
  // would have nothing to move in.
  FileSwap::Recover(data_dir);
  EXPECT_THROW(Install({{"a.app", "other"}}), base::FileError);
  swap.Commit({"a.app"});
  EXPECT_EQ(folder.Read("a.app"), "new");
}

TEST_F(Installation, AKeyFileIsRewrittenWholeOrNotAtAll) {
  for (const Failure failure : {Failure::kOnce, Failure::kForGood}) {
    std::string before;
    support::ForEachFailingChange(
        [&] {
          AddApplication("A", "AUTO");
          // Read again in each round, because AddApplication has just rewritten the file.
          before = folder.Read("A.KEY");
          folder.Write("A.app", "<version>1.2.3</version>");
          user.boxes.clear();
        },
        [&] { InstallPackage(services, data_dir + "A.app"); },
        [&](bool failed) {
          // A failed change shows as one box and not as an exception, and the key file then keeps
          // its old bytes.
          EXPECT_EQ(user.boxes.size(), failed ? 1U : 0U);
          EXPECT_EQ(folder.Read("A.KEY") == before, failed);
        },
        failure);
  }
  // Holds only if the last round got through; the version is padded to nine characters.
  EXPECT_EQ(StoredVersion("A"), "1.2.3    ");
}

}  // namespace
}  // namespace loader
