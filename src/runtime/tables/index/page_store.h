#pragma once

#include <cstdint>

#include "runtime/tables/index/page.h"
#include "runtime/tables/table_file.h"

namespace runtime {

// The pages of an index file, known by their offsets. Nothing is cached, so what other processes
// write is seen at once. A page that is not sound throws Error.
class PageStore {
 public:
  explicit PageStore(TableFile& file) : file_(file) {}

  TableFile& file() const { return file_; }

  IndexPage Read(std::uint32_t offset, KeyShape shape) const;
  void Write(std::uint32_t offset, const IndexPage& page, KeyShape shape);

  std::uint32_t Allocate();  // A freed page, or else a new one.
  void Free(std::uint32_t offset);

  // Where `size` more bytes would begin; throws when the file would outgrow the format.
  std::uint32_t EndWithRoomFor(std::uint64_t size) const;

  // The page offsets that headers and free pages hold.
  std::uint32_t ReadPointer(std::uint32_t at) const;
  void WritePointer(std::uint32_t at, std::uint32_t offset);

 private:
  bool IsFreePage(std::uint32_t offset) const;

  TableFile& file_;
};

}  // namespace runtime
