#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/file_system.h"
#include "engine/document/byte_range.h"

namespace engine {

// The document's file could be opened, but not read.
class DocumentReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a document from front to back through a small window, so that its size does not matter.
// Whatever needs new bytes may throw DocumentReadError.
class ByteReader {
 public:
  // Opens a file; throws base::FileError when that fails.
  static ByteReader Open(const std::string& path);

  // Reads a text in memory, which must outlive the reader.
  explicit ByteReader(std::string_view text) : window_(text), size_(text.size()) {}

  std::uint64_t Size() const { return size_; }
  std::uint64_t Position() const { return window_offset_ + used_; }
  bool AtEnd() { return Ahead().empty(); }

  // Some of the next bytes, and none only at the end. Valid until the next call of Ahead or AtEnd.
  std::string_view Ahead() {
    if (used_ == window_.size()) Refill();
    return window_.substr(used_);
  }

  // Steps over bytes that Ahead returned.
  void Skip(std::size_t count) { used_ += count; }

  // An offset beyond the end means the end.
  void Seek(std::uint64_t offset);

  // Any part of the document. The position stays where it is.
  std::string Read(ByteRange range);

 private:
  explicit ByteReader(std::unique_ptr<base::File> file);

  void Refill();

  std::unique_ptr<base::File> file_;
  std::unique_ptr<char[]> buffer_;
  std::string_view window_;
  std::uint64_t window_offset_ = 0;
  std::size_t used_ = 0;
  std::uint64_t size_;
};

}  // namespace engine
