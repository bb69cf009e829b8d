/*
 * Turns entry names into relative Windows paths, and opens, checks and unpacks small ZIP archives.
 * BuildZip makes the bytes, a temporary folder holds them as a file, and ZipArchive reads that
 * file back. A faulty archive has to fail in the constructor, so no earlier, sound entry can have
 * been unpacked by then.
 */
#include "brixzip/zip_archive.h"

#include <gmock/gmock.h>

#include "brixzip/entry_name.h"
#include "brixzip/zip_builder.h"
#include "support/temp_folder.h"

namespace brixzip {
namespace {

using namespace std::string_view_literals;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

TEST(EntryName, OrdinaryNamesAreKept) {
  EXPECT_EQ(SafeRelativePath("reports/may 1.frx"), "reports\\may 1.frx");
  EXPECT_EQ(SafeRelativePath("./a//b/"), "a\\b\\");
  for (const char* name : {"..a", "console.txt", "com10", "a.nul"}) {
    EXPECT_EQ(SafeRelativePath(name), name);
  }
}

TEST(EntryName, NamesThatCouldLandElsewhereAreRefused) {
  // The sv suffix keeps the full length of a literal, so the last name arrives with its zero byte;
  // read as a C string it would end at "a.exe".
  for (const std::string_view name :
       {""sv,          "."sv,       "../a"sv,    "a\\..\\..\\b"sv,     "a/.. /b"sv,      "..."sv,
        "/a"sv,        "C:a"sv,     "C:\\a"sv,   "//server/share/a"sv, "\\\\?\\C:\\a"sv, "NUL"sv,
        "a/con.txt"sv, "Lpt1 .x"sv, "COM\xB9"sv, "conout$"sv,          "a.txt:stream"sv, "a.exe."sv,
        "a.exe "sv,    "a*"sv,      "a\nb"sv,    "a.exe\0.txt"sv}) {
    EXPECT_EQ(SafeRelativePath(name), std::nullopt) << name;
  }
}

TEST(ZipArchive, ExtractsWithOrWithoutStoredFolders) {
  const support::TempFolder source;
  const support::TempFolder target;
  const std::string large(200'000, 'x');
  target.Write("b.txt", "replaced");
  ZipArchive archive(source.Write("a.zip", BuildZip({{"x/y/b.txt", large}, {"empty/", ""}})));

  ASSERT_EQ(archive.size(), 2U);
  EXPECT_EQ(archive.Extract(0, target.path(), true), target.path() + "\\x\\y\\b.txt");
  EXPECT_EQ(archive.Extract(0, target.path(), false), target.path() + "\\b.txt");
  // The name ends in a slash and so stands for a folder, which the snapshot below does not list.
  EXPECT_TRUE(base::FolderExists(archive.Extract(1, target.path(), true)));
  EXPECT_THAT(target.Snapshot(),
              UnorderedElementsAre(Pair("b.txt", large), Pair("x/y/b.txt", large)));
}

TEST(ZipArchive, AFaultInTheLastEntryRefusesTheWholeArchive) {
  const std::string sound = BuildZip({{"first", "1"}, {"last", "precious"}});
  const size_t last_header = sound.rfind("PK\3\4");
  const size_t last_record = sound.rfind("PK\1\2");
  // A field is at `offset` in the local header, and two bytes further on in the directory.
  const auto with_field = [&](size_t offset, char value) {
    std::string bytes = sound;
    // Both copies get the same value, so the refusal is due to the value and not to a header that
    // contradicts the directory.
    bytes[last_header + offset] = bytes[last_record + offset + 2] = value;
    return bytes;
  };
  std::string altered = sound;
  altered[sound.find("precious")] = 'P';

  // "precious" takes 8 bytes. Offset 22 holds its full size, which becomes 9; offset 20 is the
  // third byte of the packed size, so a 1 there adds 65,536. The altered content keeps its length,
  // which leaves the checksum to tell.
  const NamedContents cases = {
      {"altered content", altered},
      {"cut short", sound.substr(0, sound.size() - 5)},
      {"no archive", "<html>Not Found</html>"},
      {"empty file", ""},
      {"encrypted", with_field(6, 1)},
      {"unknown method", with_field(8, 12)},
      {"size too large", with_field(22, 9)},
      {"more data than the file has", with_field(20, 1)},
      {"unsafe name", BuildZip({{"first", "1"}, {"../last", "2"}})},
  };
  const support::TempFolder folder;
  // The unaltered bytes must open, or the refusals below would prove nothing.
  EXPECT_NO_THROW(ZipArchive(folder.Write("a.zip", sound)));
  for (const auto& [fault, bytes] : cases) {
    EXPECT_THROW(ZipArchive(folder.Write("a.zip", bytes)), ArchiveError) << fault;
  }
}

}  // namespace
}  // namespace brixzip
