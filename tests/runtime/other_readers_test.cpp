// Our tables, memos and indexes as other people's modules read them, and theirs as we read them.
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "base/ascii.h"
#include "runtime/program_fixture.h"
#include "runtime/tables/data_environments.h"
#include "runtime/tables/table_files.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

using testing::ElementsAreArray;

// What the command printed, line by line; a failing command fails the test.
std::vector<std::string> LinesOf(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    output.append(buffer, count);
  }
  // release() takes the pipe from the pointer, which would otherwise close it a second time.
  // Closing it here gives the exit status to check.
  EXPECT_EQ(pclose(pipe.release()), 0) << command << '\n' << output;
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < output.size();) {
    const std::size_t end = output.find('\n', start);
    // Without a final newline `end` is npos, and substr cuts the huge length down to what is left.
    // A final newline adds no empty line.
    lines.push_back(output.substr(start, end - start));
    start = end == std::string::npos ? output.size() : end + 1;
  }
  return lines;
}

std::vector<std::string> ReadersSee(const std::string& table) {
  return LinesOf("/usr/bin/python3 '" + support::SourcePath("tests/runtime/other_readers.py") +
                 "' dump '" + table + "'");
}

class OtherReadersTest : public ProgramFixture {
 protected:
  std::string Table(const std::string& name) { return folder_.Path(name); }

  support::TempFolder folder_;
};

TEST_F(OtherReadersTest, ReadOurTablesAndMemosInBothFormats) {
  const std::string current = Table("current.dbf");
  const std::string older = Table("older.dbf");
  // Record 1 first gets a memo of 1500 characters and then a shorter one, after which no old tail
  // may show. Record 2 is deleted and must be missing from what the readers list. Record 3 leaves
  // its name and date empty.
  Do({"CREATE TABLE '" + current + "' (name C(10), sum N(8, 2), born D, ok L, note M, count I)",
      "APPEND BLANK",
      "REPLACE name WITH 'Ren\xe9', sum WITH -12.5, born WITH {^2024/3/5}, ok WITH .T., "
      "note WITH '" +
          std::string(1500, 'm') + "', count WITH 7",
      "APPEND BLANK", "REPLACE name WITH 'gone', note WITH 'x'", "DELETE", "APPEND BLANK",
      "REPLACE sum WITH 3, ok WITH .F., note WITH 'short', count WITH -3", "GO 1",
      "REPLACE note WITH 'shorter now'"});
  // Copies the open table, so it has to come before USE closes it.
  CopyToOlderFormat(*runtime_.tables().Current().Current().table(), older);
  Do({"USE"});

  // The name's byte E9 comes back as the UTF-8 pair C3 A9. The script's output holds the rows
  // twice, with a line of dashes between.
  const std::vector<std::string> rows = {"Ren\xc3\xa9|-12.5|2024-03-05|True|shorter now|7",
                                         "|3|None|False|short|-3"};
  std::vector<std::string> expected = rows;
  expected.push_back("--");
  expected.insert(expected.end(), rows.begin(), rows.end());
  for (const std::string& path : {current, older}) {
    EXPECT_THAT(ReadersSee(path), ElementsAreArray(expected)) << path;
  }
}

TEST_F(OtherReadersTest, WeReadTheirTablesAndMemos) {
  LinesOf("/usr/bin/python3 '" + support::SourcePath("tests/runtime/other_readers.py") +
          "' write '" + folder_.path() + "'");
  const std::string fields = "name + STR(amount, 5, 1) + DTOS(born) + IIF(ok, 'y', 'n')";
  for (const std::string name : {"theirs", "older"}) {
    SCOPED_TRACE(name);
    Do({"USE '" + Table(name + ".dbf") + "'"});
    // A name of 20 characters, 1.5 in five places, the date as eight digits, and y. Bob has no
    // date, which gives eight blanks, and an empty memo, so nothing follows his n.
    EXPECT_EQ(TextOf(fields), "Ann" + std::string(17, ' ') + "  1.520240305y");
    Do({"SKIP"});
    EXPECT_EQ(TextOf(fields + " + note"), "Bob" + std::string(17, ' ') + " -2.0        n");
    Do({"GO TOP"});
    EXPECT_EQ(TextOf("note"), std::string(700, 'a'));
  }
  Do({"USE"});
}

// Enough keys for trees of three levels, built at once and then kept up.
TEST_F(OtherReadersTest, ReadOurIndexes) {
  constexpr int kCount = 3000;
  const std::string path = Table("keys.dbf");
  Do({"CREATE TABLE '" + path + "' (name C(12), id N(6))"});
  for (int record = 1; record <= kCount; ++record) {
    // Scrambles the order in which keys arrive: record 1 gets id 1919, record 2 gets 838 and
    // record 3000 gets 0.
    const std::string id = std::to_string(record * 7919 % kCount);
    Do({"APPEND BLANK", "REPLACE name WITH 'key" + id + "', id WITH " + id});
  }
  // The changes after indexing test the upkeep: record 9 moves from id 2271 to -1, and record 3001
  // is new. Both new ids count as odd, since MOD(-1, 2) is 1 here, so ODD grows from 1500 entries
  // to 1501.
  Do({"INDEX ON UPPER(name) TAG name", "INDEX ON id TAG id",
      "INDEX ON name TAG odd FOR MOD(id, 2) = 1", "GO 9", "REPLACE name WITH 'changed', id WITH -1",
      "APPEND BLANK", "REPLACE name WITH 'aaa', id WITH 5001", "USE"});

  const std::string index = " '" + Table("keys.cdx") + "'";
  EXPECT_THAT(LinesOf("index_dump -type char" + index), testing::ElementsAre("ID", "NAME", "ODD"));
  const std::vector<std::string> by_name = LinesOf("index_dump -type char -tag NAME" + index);
  ASSERT_EQ(by_name.size(), kCount + 1);
  EXPECT_THAT(std::vector(by_name.begin(), by_name.begin() + 3),
              testing::ElementsAre("AAA 3001", "CHANGED 9", "KEY0 3000"));
  // Whole lines can be compared, since the blank after a key sorts before the digits: "KEY1 1679"
  // comes ahead of KEY10.
  EXPECT_TRUE(std::is_sorted(by_name.begin() + 2, by_name.end()));

  const std::vector<std::string> by_id = LinesOf("index_dump -type num -tag ID" + index);
  ASSERT_EQ(by_id.size(), kCount + 1);
  // Record 1679 has id 1, as 1679 * 7919 is 13,296,001.
  EXPECT_THAT(std::vector(by_id.begin(), by_id.begin() + 3),
              testing::ElementsAre("-1 9", "0 3000", "1 1679"));
  EXPECT_EQ(by_id.back(), "5001 3001");
  // Half the ids are odd: 7919 is prime to the count, so every id from 0 on comes once.
  EXPECT_EQ(LinesOf("index_dump -type char -tag ODD" + index).size(), kCount / 2 + 1);
}

}  // namespace
}  // namespace runtime
