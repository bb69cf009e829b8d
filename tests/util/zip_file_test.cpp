#include <zlib.h>

#include "routine_fixture.h"
#include "support/temp_folder.h"
#include "util/byte_packing.h"
#include "util/zip_file.h"

namespace util {
namespace {

constexpr std::size_t kLocalHeader = 30;
constexpr std::size_t kCentralHeader = 46;
constexpr std::size_t kEndRecord = 22;

// One record of the central directory, as a reader sees it.
struct CentralRecord {
  std::string name;
  std::uint16_t version_needed;
  std::uint16_t method;
  std::uint32_t crc;
  std::uint32_t stored_size;
  std::uint32_t size;
  std::uint32_t attributes;
  std::uint32_t offset;
};

std::vector<CentralRecord> CentralDirectory(std::string_view archive) {
  const std::string_view end = archive.substr(archive.size() - kEndRecord);
  std::string_view records = archive.substr(buf2dword(end.substr(16)), buf2dword(end.substr(12)));
  std::vector<CentralRecord> directory;
  while (!records.empty()) {
    EXPECT_TRUE(records.starts_with("PK\1\2"));
    const std::uint16_t name_size = buf2word(records.substr(28));
    directory.push_back({std::string(records.substr(kCentralHeader, name_size)),
                         buf2word(records.substr(6)), buf2word(records.substr(10)),
                         buf2dword(records.substr(16)), buf2dword(records.substr(20)),
                         buf2dword(records.substr(24)), buf2dword(records.substr(38)),
                         buf2dword(records.substr(42))});
    records.remove_prefix(kCentralHeader + name_size);
  }
  EXPECT_EQ(directory.size(), buf2word(end.substr(8)));
  EXPECT_EQ(directory.size(), buf2word(end.substr(10)));
  return directory;
}

std::uint32_t Crc(std::string_view data) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size());
}

class ZipWriter : public RoutineFixture {
 protected:
  support::TempFolder folder_;
  zipFile zip_{runtime_};
};

TEST_F(ZipWriter, LaysOutAFileAsTheFormatSays) {
  ASSERT_TRUE(zip_.add_file("abc", "a.txt"));
  const std::string archive = zip_.file();
  const std::uint32_t deflated = buf2dword(archive.substr(18));
  const std::size_t local = kLocalHeader + 5 + deflated + 12;
  ASSERT_EQ(archive.size(), local + kCentralHeader + 5 + kEndRecord);

  EXPECT_EQ(archive.substr(0, 10), std::string("PK\3\4\24\0\0\0\10\0", 10));
  EXPECT_EQ(buf2dword(archive.substr(14)), Crc("abc"));
  EXPECT_EQ(buf2dword(archive.substr(22)), 3U);
  EXPECT_EQ(archive.substr(kLocalHeader, 5), "a.txt");
  EXPECT_EQ(archive.substr(local - 12, 12), archive.substr(14, 12));
  EXPECT_EQ(archive.substr(local + kCentralHeader + 5),
            std::string(zipFile::eof_ctrl_dir) + zip_.FooterStr());
  EXPECT_EQ(zip_.FooterStr(),
            num2word(1) + num2word(1) + num2dword(51) + num2dword(local) + num2word(0));

  const std::vector<CentralRecord> directory = CentralDirectory(archive);
  ASSERT_EQ(directory.size(), 1U);
  EXPECT_EQ(directory[0].offset, 0U);
  EXPECT_EQ(directory[0].attributes, 32U);
  EXPECT_EQ(directory[0].stored_size, deflated);
}

TEST_F(ZipWriter, PointsToEachEntryAndStoresNamesWithSlashes) {
  zip_.add_dir(R"(dir1\)");
  ASSERT_TRUE(zip_.add_file("x", R"(dir1\file1.txt)"));
  ASSERT_TRUE(zip_.add_file("", "dir1/empty"));
  const std::string archive = zip_.file();
  const std::vector<CentralRecord> directory = CentralDirectory(archive);
  ASSERT_EQ(directory.size(), 3U);

  EXPECT_EQ(directory[0].name, "dir1/");
  EXPECT_EQ(directory[0].version_needed, 10);
  EXPECT_EQ(directory[0].method, 0);
  EXPECT_EQ(directory[0].attributes, 16U);
  EXPECT_EQ(directory[1].name, "dir1/file1.txt");
  EXPECT_EQ(directory[1].offset, kLocalHeader + 5 + 12);
  EXPECT_EQ(directory[2].offset,
            directory[1].offset + kLocalHeader + 14 + directory[1].stored_size + 12);
  // An empty file is still deflated: to the two bytes of an empty final block.
  const CentralRecord& empty = directory[2];
  EXPECT_EQ(std::tie(empty.method, empty.crc, empty.size, empty.stored_size),
            std::make_tuple(8, 0U, 0U, 2U));
  EXPECT_EQ(archive.substr(empty.offset + kLocalHeader + 10, 2), std::string("\3\0", 2));
  for (const CentralRecord& record : directory) {
    EXPECT_EQ(archive.substr(record.offset, 4), "PK\3\4") << record.name;
    EXPECT_EQ(archive.substr(record.offset + kLocalHeader, record.name.size()), record.name);
  }
}

TEST_F(ZipWriter, WritesASpilledArchiveButWillNotHandItOver) {
  ASSERT_TRUE(zip_.add_file("some text", "a.txt"));
  zip_.add_dir("d/");
  Set("path", folder_.Path("spilled.zip"));
  runtime::Execute(runtime_, "z = CreateObject('zipFile')");
  runtime::Execute(runtime_, "z.usecursor = .T.");
  runtime::Execute(runtime_, "z.add_file('some text', 'a.txt')");
  runtime::Execute(runtime_, "z.add_dir('d/')");
  runtime::Execute(runtime_, "z.WriteFile(path)");
  Expect({{"z.datasec", "%OVERFLOW%"}, {"z.datasec_len", Value(zip_.datasec_len())}});
  EXPECT_EQ(folder_.Read("spilled.zip"), zip_.file());
  EXPECT_EQ(runtime_.tables().Current().Find("cZipFile"), nullptr);  // The table is the object's.
  try {
    Evaluate("z.file()");
    ADD_FAILURE() << "A spilled archive was handed over.";
  } catch (const runtime::Error& error) {
    EXPECT_STREQ(error.what(), "ZipFile Buffer Overflow Caught.");
  }
}

TEST_F(ZipWriter, AddsAFileByItsNameOrSaysWhyNot) {
  const std::string path = folder_.Write("file.bin", std::string("\0\1\2 data", 8));
  EXPECT_FALSE(zip_.AddFileByName(path + ".none", "missing"));
  EXPECT_EQ(zip_.ctrl_dir_cnt(), 0);
  EXPECT_EQ(zip_.datasec_len(), 0U);
  EXPECT_TRUE(zip_.AddFileByName(path, "file.bin"));
  zipFile direct(runtime_);
  ASSERT_TRUE(direct.add_file(std::string("\0\1\2 data", 8), "file.bin"));
  EXPECT_EQ(zip_.file(), direct.file());
}

TEST_F(ZipWriter, RefusesEntriesBeyondTheFormatAndStaysAsItWas) {
  for (int entry = 0; entry < 65535; ++entry) zip_.add_dir("folder" + std::to_string(entry) + '/');

  const std::string archive = zip_.file();
  EXPECT_THROW(zip_.add_dir("one too many/"), runtime::Error);
  EXPECT_THROW(zip_.add_file("x", "one too many"), runtime::Error);
  EXPECT_EQ(zip_.file(), archive);
  EXPECT_EQ(CentralDirectory(archive).back().name, "folder65534/");

  zipFile other(runtime_);
  EXPECT_THROW(other.add_dir(std::string(65536, 'n')), runtime::Error);
  EXPECT_EQ(other.file(), std::string(zipFile::eof_ctrl_dir) + other.FooterStr());
}

TEST(ZipFields, PackLittleEndian) {
  EXPECT_EQ(zipFile::PackField("V", 0x01020304), "\4\3\2\1");
  EXPECT_EQ(zipFile::PackField("v", 0x0102), "\2\1");
  EXPECT_EQ(zipFile::PackField("x", 1) + zipFile::PackField("V ", 1), "");
  const std::string packed = zipFile::gzCompress(std::string(1000, 'z'));
  EXPECT_EQ(packed.substr(0, 1), "\x78");
  EXPECT_LT(packed.size(), 100U);
}

}  // namespace
}  // namespace util
