/*
 * Serves minizip's file callbacks from one file object. minizip hands the stream's own address
 * back with each call, and the callbacks pass it on to Read and Seek, which share `position_`.
 * Read copies out of a window of up to 64 KiB and reloads it at the current position when that
 * lies outside.
 */
#include "brixzip/archive_stream.h"

namespace brixzip {
namespace {

constexpr size_t kWindowSize = size_t{64} << 10;

ArchiveStream& Self(voidpf stream) { return *static_cast<ArchiveStream*>(stream); }

}  // namespace

ArchiveStream::ArchiveStream(const std::string& path)
    : file_(base::Files().Open(path, base::OpenMode::kRead)), size_(file_->Size()) {}

zlib_filefunc64_def ArchiveStream::Functions() {
  zlib_filefunc64_def functions{};
  functions.opaque = this;
  // The handle that minizip gets is the stream itself, so the other callbacks can ignore it.
  functions.zopen64_file = [](voidpf self, const void*, int) { return self; };
  functions.zread_file = [](voidpf self, voidpf, void* bytes, uLong count) {
    return static_cast<uLong>(Self(self).Read({static_cast<char*>(bytes), count}));
  };
  functions.ztell64_file = [](voidpf self, voidpf) -> ZPOS64_T { return Self(self).position_; };
  functions.zseek64_file = [](voidpf self, voidpf, ZPOS64_T offset, int origin) {
    return Self(self).Seek(offset, origin) ? 0L : -1L;
  };
  functions.zclose_file = [](voidpf, voidpf) { return 0; };
  // minizip asks this after a short read, and no read of a sound archive is short.
  functions.zerror_file = [](voidpf, voidpf) { return 1; };
  return functions;
}

size_t ArchiveStream::Read(std::span<char> bytes) noexcept {
  size_t done = 0;
  try {
    while (done < bytes.size() && position_ < size_) {
      // The first test keeps the subtraction from wrapping below zero. With a full window from 0,
      // reading 100 bytes at 65500 copies 36, reloads at 65536 and copies the other 64.
      if (position_ < window_start_ || position_ - window_start_ >= window_.size()) {
        window_ = file_->Read(position_, kWindowSize);
        window_start_ = position_;
        // Without this, a file that has shrunk since it was opened would keep the loop running
        // forever.
        if (window_.empty()) break;
      }
      const size_t count = window_.copy(bytes.data() + done, bytes.size() - done,
                                        static_cast<size_t>(position_ - window_start_));
      done += count;
      position_ += count;
    }
  } catch (const std::exception&) {
    return done;  // No exception may pass through C; minizip takes a short read for a failure.
  }
  return done;
}

bool ArchiveStream::Seek(uint64_t offset, int origin) {
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += position_;
  if (origin == ZLIB_FILEFUNC_SEEK_END) offset += size_;
  if (offset > size_) return false;
  position_ = offset;
  return true;
}

}  // namespace brixzip
