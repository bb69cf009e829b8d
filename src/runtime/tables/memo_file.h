#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/tables/table_file.h"

namespace runtime {

// The texts of a table's memo fields, each in a run of blocks. A record holds the number of the
// first block, or 0 for the empty text.
class MemoFile {
 public:
  static MemoFile Create(const std::string& path);
  explicit MemoFile(TableFile file);

  TableFile& file() { return file_; }

  std::string Read(std::uint32_t block) const;
  // Stores the text over the one at `old_block` when it fits there, else at the end of the file.
  std::uint32_t Write(std::string_view text, std::uint32_t old_block);

 private:
  std::uint32_t LengthAt(std::uint32_t block) const;
  std::uint64_t BlocksFor(std::uint64_t bytes) const;
  std::uint32_t Reserve(std::uint64_t blocks);

  TableFile file_;
  std::uint64_t block_size_;
};

}  // namespace runtime
