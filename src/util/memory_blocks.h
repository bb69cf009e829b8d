#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// Memory that a record can point to with a 4-byte address. `GlobalMemory` is the real one.
class MemoryBlocks {
 public:
  using Address = std::uint32_t;

  virtual ~MemoryBlocks() = default;

  // A new block with a copy of the bytes, which are not empty. Only `owner` can free it, or anyone
  // when it has none.
  Address Allocate(std::string_view bytes, const void* owner);
  // Does nothing for an address that is no block made here, or is another owner's.
  void Free(Address address, const void* owner);

  // The whole block at the address; nothing when there is none.
  std::optional<std::string> Read(Address address) const;

 private:
  struct Block {
    std::size_t size;
    const void* owner;
  };

  virtual Address Place(std::string_view bytes) = 0;
  virtual void Release(Address address) = 0;
  virtual std::string Copy(Address address, std::size_t size) const = 0;
  // The size of a block that someone else made.
  virtual std::optional<std::size_t> ForeignSize(Address address) const = 0;

  std::map<Address, Block> blocks_;
};

}  // namespace util
