/*
 * Moves a window over a document, either a file or a text in memory. For a text the window spans
 * all of it and `file_` stays null; for a file, Refill loads the next bytes once the window is
 * used up. The position is the window's offset plus the bytes used in it.
 */
#include "engine/document/byte_reader.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kWindowSize = std::size_t{64} * 1024;

std::size_t ReadAt(base::File& file, std::uint64_t offset, std::span<char> buffer) {
  try {
    return file.ReadAt(offset, buffer);
  } catch (const base::FileError& error) {
    throw DocumentReadError(error.what());
  }
}

}  // namespace

ByteReader ByteReader::Open(const std::string& path) {
  return ByteReader(base::Files().Open(path, base::OpenMode::kRead));
}

ByteReader::ByteReader(std::unique_ptr<base::File> file)
    : file_(std::move(file)),
      buffer_(std::make_unique_for_overwrite<char[]>(kWindowSize)),
      size_(file_->Size()) {}

void ByteReader::Seek(std::uint64_t offset) {
  offset = std::min(offset, size_);
  // An offset right at the window's end still counts as inside; the next Ahead then refills from
  // there. Elsewhere the window is only emptied, and nothing is read until bytes are needed.
  if (offset >= window_offset_ && offset - window_offset_ <= window_.size()) {
    used_ = static_cast<std::size_t>(offset - window_offset_);
    return;
  }
  window_ = {};
  window_offset_ = offset;
  used_ = 0;
}

std::string ByteReader::Read(ByteRange range) {
  const auto size = static_cast<std::size_t>(range.size);
  // The offset must lie within the text, or substr throws; a size that reaches too far is cut.
  if (!file_) return std::string(window_.substr(static_cast<std::size_t>(range.offset), size));
  std::string bytes(size, '\0');
  // Reads past the window into its own string, so views from Ahead stay valid.
  bytes.resize(ReadAt(*file_, range.offset, bytes));
  return bytes;
}

// What is appended to the file during a pass is left for the next one.
void ByteReader::Refill() {
  const std::uint64_t position = Position();
  if (position == size_) return;
  const auto wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(kWindowSize, size_ - position));
  window_ = {buffer_.get(), ReadAt(*file_, position, {buffer_.get(), wanted})};
  window_offset_ = position;
  used_ = 0;
}

}  // namespace engine
