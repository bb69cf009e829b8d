#pragma once

#include <minizip/ioapi.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/file_system.h"

namespace brixzip {

// An archive's file as minizip wants it: a stream with a position. minizip reads headers a byte at
// a time, so the stream reads ahead.
class ArchiveStream {
 public:
  // Throws base::FileError.
  explicit ArchiveStream(const std::string& path);
  ArchiveStream(const ArchiveStream&) = delete;
  ArchiveStream& operator=(const ArchiveStream&) = delete;

  uint64_t size() const { return size_; }

  // For unzOpen2_64. The stream must outlive what that opens.
  zlib_filefunc64_def Functions();

 private:
  size_t Read(std::span<char> bytes) noexcept;
  bool Seek(uint64_t offset, int origin);

  std::unique_ptr<base::File> file_;
  uint64_t size_;
  uint64_t position_ = 0;
  uint64_t window_start_ = 0;
  std::string window_;
};

}  // namespace brixzip
