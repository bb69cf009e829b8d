// How the work of a seek and of building a tag grows with the size of the table.
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/file_system.h"
#include "runtime/program_fixture.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

// Counts the reads and writes that reach the disk.
class CountingFileSystem final : public base::FileSystem {
 public:
  int calls = 0;

  std::unique_ptr<base::File> Open(const std::string& path, base::OpenMode mode,
                                   base::Sharing sharing) override {
    return std::make_unique<CountingFile>(system_.Open(path, mode, sharing), calls);
  }
  void Rename(const std::string& from, const std::string& to) override { system_.Rename(from, to); }
  void Remove(const std::string& path) override { system_.Remove(path); }
  void MakeFolder(const std::string& path) override { system_.MakeFolder(path); }
  std::optional<base::FileInfo> Stat(const std::string& path) override {
    return system_.Stat(path);
  }
  std::vector<base::FileInfo> List(const std::string& folder) override {
    return system_.List(folder);
  }

 private:
  class CountingFile final : public base::File {
   public:
    CountingFile(std::unique_ptr<base::File> file, int& calls)
        : file_(std::move(file)), calls_(calls) {}
    size_t ReadAt(uint64_t offset, std::span<char> buffer) override {
      ++calls_;
      return file_->ReadAt(offset, buffer);
    }
    void WriteAt(uint64_t offset, std::string_view bytes) override {
      ++calls_;
      file_->WriteAt(offset, bytes);
    }
    uint64_t Size() override { return file_->Size(); }
    void Resize(uint64_t size) override { file_->Resize(size); }
    void Flush() override { file_->Flush(); }
    bool TryLock(uint64_t offset, uint64_t length) override {
      return file_->TryLock(offset, length);
    }
    void Unlock(uint64_t offset, uint64_t length) override { file_->Unlock(offset, length); }

   private:
    std::unique_ptr<base::File> file_;
    int& calls_;
  };

  base::FileSystem& system_ = base::SystemFileSystem();
  base::ScopedFileSystem in_force_{*this};
};

class IndexGrowthTest : public ProgramFixture {
 protected:
  // A table of `count` records with distinct keys in a scrambled order, written straight into the
  // file, since appending them one by one would take long.
  std::string TableOf(int count) {
    const std::string name = "t" + std::to_string(count) + ".dbf";
    Do({"CREATE TABLE '" + folder_.Path(name) + "' (name C(10))", "USE"});
    std::string table = folder_.Read(name);
    table.pop_back();  // The end-of-file mark.
    for (int record = 1; record <= count; ++record) {
      const std::string key = std::to_string(static_cast<long long>(record) * 7919 % count);
      table += ' ' + key + std::string(10 - key.size(), ' ');
    }
    table += '\x1a';
    base::StoreLittleEndian<std::uint32_t>(table, 4, static_cast<std::uint32_t>(count));
    return folder_.Write(name, table);
  }

  // The disk calls that building the tag takes, and those of each seek after it.
  std::pair<int, std::vector<int>> CallsFor(int count) {
    const std::string path = TableOf(count);
    CountingFileSystem counting;
    Do({"USE '" + path + "' EXCLUSIVE"});
    const int before = counting.calls;
    Do({"INDEX ON name TAG name"});
    const int building = counting.calls - before;
    std::vector<int> seeks;
    for (const int key : {0, count / 3, count - 1, count}) {
      const int start = counting.calls;
      EXPECT_EQ(TextOf("Seek('" + std::to_string(key) + "')"), key < count ? ".T." : ".F.");
      seeks.push_back(counting.calls - start);
    }
    Do({"USE"});
    return {building, seeks};
  }

  support::TempFolder folder_;
};

TEST_F(IndexGrowthTest, SeeksAreLogarithmicAndBuildingIsLinear) {
  const auto [small_build, small_seeks] = CallsFor(500);
  const auto [large_build, large_seeks] = CallsFor(32000);
  // The large tree is two or three levels deeper: each seek reads a few more pages.
  for (std::size_t seek = 0; seek < small_seeks.size(); ++seek) {
    EXPECT_LE(large_seeks[seek], small_seeks[seek] + 3) << seek;
  }
  // 64 times the records: about 64 times the work, not thousands of times.
  EXPECT_LT(large_build, 100 * small_build);
}

}  // namespace
}  // namespace runtime
