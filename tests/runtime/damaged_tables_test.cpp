// Tables whose files were cut short or tampered with: every use ends in an error, never in a
// crash, a hang or an exception of another kind.
#include <gtest/gtest.h>

#include <map>

#include "base/file_system.h"
#include "runtime/program_fixture.h"
#include "runtime/tables/data_environments.h"
#include "support/temp_folder.h"

namespace runtime {
namespace {

class DamagedTablesTest : public ProgramFixture {
 protected:
  DamagedTablesTest() {
    Do({"CREATE TABLE '" + folder_.Path("t.dbf") + "' (name C(12), id N(6), note M, born D)",
        "INDEX ON STR(id) + UPPER(name) TAG key FOR id > 1"});
    for (int record = 1; record <= 6; ++record) {
      const std::string id = std::to_string(record * 5 % 6);
      Do({"APPEND BLANK", "REPLACE name WITH 'key" + id + "', id WITH " + id + ", note WITH '" +
                              std::string(static_cast<std::size_t>(record * 5), 'n') + "'"});
    }
    Do({"USE"});
    for (const std::string name : {"t.dbf", "t.fpt", "t.cdx"}) sound_[name] = folder_.Read(name);
  }

  // Uses the table in all the ways that read each of its files, and changes it. Answers whether a
  // seek found its key.
  bool UseTable() {
    Do({"USE '" + folder_.Path("t.dbf") + "'"});
    for (const std::string order : {"", "key"}) {
      Do({"SET ORDER TO " + order, "GO TOP"});
      for (int step = 0; step < 10 && TextOf("EOF()") == ".F."; ++step) {
        TextOf("name + STR(id) + note + DTOS(born)");
        Do({"SKIP"});
      }
      Do({"GO BOTTOM", "SKIP -1"});
    }
    const bool found = TextOf("Seek(STR(4) + 'KEY4')") == ".T.";
    Do({"GO 3", "REPLACE name WITH 'new', note WITH '" + std::string(300, 'x') + "'",
        "APPEND BLANK", "REPLACE id WITH 99, note WITH 'added'", "DELETE"});
    return found;
  }

  // Writes the damaged file, uses the table, and puts all files back.
  void ExpectOnlyErrors(const std::string& name, const std::string& damaged,
                        const std::string& what) {
    folder_.Write(name, damaged);
    try {
      UseTable();
    } catch (const Error&) {
    } catch (const base::FileError&) {
    } catch (const std::exception& failure) {
      ADD_FAILURE() << name << ' ' << what << ": " << failure.what();
    }
    runtime_.tables().Current().CloseAll();
    for (const auto& [file, content] : sound_) folder_.Write(file, content);
  }

  support::TempFolder folder_;
  std::map<std::string, std::string> sound_;
};

TEST_F(DamagedTablesTest, ACutFileIsAnError) {
  EXPECT_NO_THROW(EXPECT_TRUE(UseTable()));
  for (const auto& [name, content] : sound_) {
    for (std::size_t cut = 0; cut < content.size(); cut += 1 + cut / 8) {
      ExpectOnlyErrors(name, content.substr(0, cut), "cut at " + std::to_string(cut));
    }
  }
}

// Where the next word to forge lies. The numbers of a table's header and records are looked at
// word by word, and so are the heads of memo blocks and index pages; the rest more sparsely.
std::size_t NextWordToForge(const std::string& name, std::size_t at) {
  const std::size_t block = name == "t.fpt" ? 64 : 512;
  const bool head = name == "t.dbf" || at % block < 32 || at % block >= block - 16;
  return at + (head ? 4 : 24);
}

// Every other word becomes a huge number, the others a small one in either byte order.
TEST_F(DamagedTablesTest, AForgedNumberIsAnError) {
  bool huge = true;
  for (const auto& [name, content] : sound_) {
    for (std::size_t at = 0; at + 4 <= content.size(); at = NextWordToForge(name, at)) {
      std::string damaged = content;
      damaged.replace(at, 4, huge ? std::string(4, '\xff') : std::string("\x02\0\x02\0", 4));
      huge = !huge;
      ExpectOnlyErrors(name, damaged, "forged at " + std::to_string(at));
    }
  }
}

}  // namespace
}  // namespace runtime
