#include <gmock/gmock.h>

#include "base/path.h"
#include "base/whole_file.h"
#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

auto FailsWith(FileError::Reason reason) {
  return testing::Throws<FileError>(testing::Property(&FileError::reason, reason));
}

TEST(FileSystem, SaysWhyOpeningFailed) {
  using enum FileError::Reason;
  const support::TempFolder folder;
  const std::string path = folder.Write("a", "kept");
  EXPECT_THAT([&] { Files().Open(folder.Path("b"), OpenMode::kRead); }, FailsWith(kNotFound));
  EXPECT_THAT([&] { Files().Open(path, OpenMode::kCreateNew); }, FailsWith(kAlreadyExists));
  EXPECT_THAT([&] { Files().Open(folder.path(), OpenMode::kRead); }, FailsWith(kAccessDenied));
  const auto exclusive = Files().Open(path, OpenMode::kRead, Sharing::kExclusive);
  EXPECT_THAT([&] { Files().Open(path, OpenMode::kCreate); }, FailsWith(kInUse));
  EXPECT_EQ(exclusive->Read(1, SIZE_MAX), "ept");
  EXPECT_EQ(exclusive->Read(9, 1), "");
}

TEST(FileSystem, LocksHoldBetweenOpenFiles) {
  const support::TempFolder folder;
  const std::string path = folder.Write("a", "");
  const auto first = Files().Open(path, OpenMode::kReadWrite);
  const auto second = Files().Open(path, OpenMode::kReadWrite);
  ASSERT_TRUE(first->TryLock(0x7FFFFFF0, 4));
  EXPECT_FALSE(second->TryLock(0x7FFFFFF3, 1));
  EXPECT_TRUE(second->TryLock(0x7FFFFFF4, 1));
  first->Unlock(0x7FFFFFF0, 4);
  EXPECT_TRUE(second->TryLock(0x7FFFFFF3, 1));
}

TEST(FileSystem, ListsByPatternAndReachesLongPaths) {
  const support::TempFolder folder;
  for (const char* name : {"b.KEY", "A.key", "c.keys"}) folder.Write(name, "");
  EXPECT_THAT(ListMatching(folder.path(), "*.key"),
              ElementsAre(testing::Field(&FileInfo::name, "A.key"),
                          testing::Field(&FileInfo::name, "b.KEY")));

  const std::string subfolder = folder.Path(std::string(150, 'd'));
  const std::string long_path = JoinPath(subfolder, std::string(150, 'f'));
  Files().MakeFolder(subfolder);
  ReplaceWholeFile(long_path, "far");
  EXPECT_EQ(ReadWholeFile(long_path), "far");
  EXPECT_TRUE(TryRemove(long_path));
}

TEST(WholeFile, LeavesTheOldOrTheNewContentWhateverFails) {
  const support::TempFolder folder;
  const std::string large(200'000, 'n');
  const auto replace = [&] {
    FileReplacement replacement(folder.Path("a"));
    replacement.Append("<");
    replacement.Append(large);
    replacement.Append(">");
    replacement.Commit();
  };
  support::ForEachFailingChange(
      [&] { folder.Write("a", "old"); }, replace,
      [&](bool failed) {
        EXPECT_THAT(folder.Snapshot(), ElementsAre(Pair("a", failed ? "old" : "<" + large + ">")));
      });
}

TEST(WholeFile, NeverOverwritesAFileThatHasTheTemporaryName) {
  const support::TempFolder folder;
  folder.Write("WORK.TMP", "theirs");
  ReplaceWholeFile(folder.Path("a"), "new", "WORK.TMP");
  CopyWholeFile(folder.Path("a"), folder.Path("a"));
  EXPECT_THAT(folder.Snapshot(), ElementsAre(Pair("WORK.TMP", "theirs"), Pair("a", "new")));
}

}  // namespace
}  // namespace base
