#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/runtime.h"
#include "runtime/tables/data_environments.h"

namespace util {

// Builds one ZIP archive, entry by entry. The data part stays in memory up to 16,000,000 bytes, and
// beyond that is spilled into a temporary table of the object's own data environment.
//
// An entry that would take the archive beyond the format's limits (4 GB, 65,535 entries, names of
// 65,535 bytes) throws runtime::Error. After any failure the archive is as it was.
class zipFile {
 public:
  // The signature and the two disk numbers that begin the end record.
  static constexpr std::string_view eof_ctrl_dir{"PK\5\6\0\0\0\0", 8};

  explicit zipFile(runtime::Runtime& runtime);
  void Init();  // Creates the temporary table, as the constructor has done.

  // Backslashes in names become slashes. The last two are false when the data cannot be compressed
  // or the file cannot be read.
  void add_dir(std::string_view name);
  bool add_file(std::string_view data, std::string_view name);
  bool AddFileByName(const std::string& path, std::string_view name);
  void AddToDataSec(std::string_view piece);

  // The archive so far. A spilled one can only be written: `file` throws.
  std::string file() const;
  void WriteFile(const std::string& path) const;
  std::string FooterStr() const;  // The end record after `eof_ctrl_dir`.

  // "V" packs four bytes and "v" two, least significant first; any other letter none.
  static std::string PackField(std::string_view format, std::int64_t number);
  // In the zlib format; empty on failure.
  static std::string gzCompress(std::string_view data);

  // Adds a few entries and writes the archive to "c:\temp\test.zip".
  bool UnitTest();

  const std::string& datasec() const { return datasec_; }  // "%OVERFLOW%" once spilled.
  std::uint64_t datasec_len() const { return datasec_len_; }
  const std::string& ctrl_dir() const { return ctrl_dir_; }
  int ctrl_dir_cnt() const { return ctrl_dir_cnt_; }
  std::uint64_t old_offset() const { return datasec_len_; }  // Where the next entry will begin.

  bool usecursor = false;  // Spills from the next piece on.

 private:
  struct Entry;

  void Add(const Entry& entry);
  void RequireRoomFor(std::uint64_t bytes) const;
  runtime::RecordNumber Spill(std::string_view bytes, runtime::RecordNumber pieces);
  runtime::WorkArea& table() const;
  bool spilled() const { return pieces_ > 0; }

  runtime::Screen& screen_;
  runtime::PrivateDataEnvironment environment_;
  runtime::RecordNumber pieces_ = 0;  // Records after these are left over from a failure.
  std::string datasec_;
  std::uint64_t datasec_len_ = 0;
  std::string ctrl_dir_;
  int ctrl_dir_cnt_ = 0;
};

}  // namespace util
