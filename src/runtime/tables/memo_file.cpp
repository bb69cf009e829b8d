/*
 * Keeps each memo text in a run of equal blocks behind a 512-byte file header, with its numbers in
 * big-endian order. Write reuses the old run or has Reserve claim one at the end of the file, and
 * answers the block number that Read needs later. Both take the length of a stored text from
 * LengthAt, which checks the run against the size of the file before anyone relies on it.
 */
#include "runtime/tables/memo_file.h"

#include <limits>
#include <utility>

#include "base/bytes.h"
#include "base/scope_guard.h"
#include "runtime/tables/table_errors.h"

namespace runtime {
namespace {

constexpr std::size_t kFileHeaderSize = 512;
constexpr std::size_t kNextBlockSize = 4;  // The file begins with its first unused block.
constexpr std::size_t kBlockSizeAt = 6;
constexpr std::uint16_t kNewBlockSize = 64;

constexpr std::size_t kMemoHeaderSize = 8;
constexpr std::size_t kLengthAt = 4;
constexpr std::uint32_t kTextMemo = 1;

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();

}  // namespace

MemoFile MemoFile::Create(const std::string& path) {
  std::string header(kFileHeaderSize, '\0');
  // 512 / 64 = 8, so the header covers blocks 0 to 7 and the first text goes to block 8. No text
  // can start at block 0, which leaves that number free for the empty text.
  base::StoreBigEndian<std::uint32_t>(header, 0, kFileHeaderSize / kNewBlockSize);
  base::StoreBigEndian<std::uint16_t>(header, kBlockSizeAt, kNewBlockSize);
  TableFile file = TableFile::Create(path);
  base::ScopeExit remove_file([&] {
    file.Close();
    base::TryRemove(path);
  });
  file.Write(0, header);
  remove_file.Dismiss();
  return MemoFile(std::move(file));
}

MemoFile::MemoFile(TableFile file)
    : file_(std::move(file)),
      block_size_(
          base::LoadBigEndian<std::uint16_t>(file_.Read(0, kFileHeaderSize), kBlockSizeAt)) {
  if (block_size_ == 0) file_.ThrowDamaged();
}

std::string MemoFile::Read(std::uint32_t block) const {
  if (block == 0) return {};
  return file_.Read(block * block_size_ + kMemoHeaderSize, LengthAt(block));
}

std::uint32_t MemoFile::Write(std::string_view text, std::uint32_t old_block) {
  if (text.empty()) return 0;
  if (text.size() > kLargest - kMemoHeaderSize) throw FileTooLarge(file_.path());
  const std::uint64_t blocks = BlocksFor(kMemoHeaderSize + text.size());
  // With blocks of 64 bytes, a text of 100 needs 108 with its header, so 2 blocks. An old text of
  // 50 needs 58, so it has 1 block and the new one goes elsewhere.
  const bool fits =
      old_block != 0 && blocks <= BlocksFor(kMemoHeaderSize + std::uint64_t{LengthAt(old_block)});
  const std::uint32_t block = fits ? old_block : Reserve(blocks);

  std::string bytes(kMemoHeaderSize, '\0');
  base::StoreBigEndian<std::uint32_t>(bytes, 0, kTextMemo);
  base::StoreBigEndian<std::uint32_t>(bytes, kLengthAt, static_cast<std::uint32_t>(text.size()));
  // Zeros fill up the last block, so a run at the end of the file ends on a block boundary and the
  // next one starts right behind it.
  bytes.append(text).resize(static_cast<std::size_t>(blocks * block_size_));
  file_.Write(block * block_size_, bytes);
  return block;
}

std::uint32_t MemoFile::LengthAt(std::uint32_t block) const {
  const std::uint64_t offset = block * block_size_;
  const auto length =
      base::LoadBigEndian<std::uint32_t>(file_.Read(offset, kMemoHeaderSize), kLengthAt);
  // A number that points into the file header is refused too: block 3 of 64 bytes would start at
  // 192, below 512.
  if (offset < kFileHeaderSize || offset + kMemoHeaderSize + length > file_.Size()) {
    file_.ThrowDamaged();
  }
  return length;
}

std::uint64_t MemoFile::BlocksFor(std::uint64_t bytes) const {
  return (bytes + block_size_ - 1) / block_size_;
}

// New blocks go after everything that is in the file, whatever its header says. A header that
// points further still belongs to a file that was cut short.
std::uint32_t MemoFile::Reserve(std::uint64_t blocks) {
  const std::uint64_t first = BlocksFor(file_.Size());
  std::string next = file_.Read(0, kNextBlockSize);
  if (base::LoadBigEndian<std::uint32_t>(next, 0) > first) file_.ThrowDamaged();
  if (first + blocks > kLargest) throw FileTooLarge(file_.path());
  base::StoreBigEndian<std::uint32_t>(next, 0, static_cast<std::uint32_t>(first + blocks));
  file_.Write(0, next);
  return static_cast<std::uint32_t>(first);
}

}  // namespace runtime
