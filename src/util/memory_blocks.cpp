#include "util/memory_blocks.h"

namespace util {

MemoryBlocks::Address MemoryBlocks::Allocate(std::string_view bytes, const void* owner) {
  const Address address = Place(bytes);
  blocks_[address] = {bytes.size(), owner};
  return address;
}

void MemoryBlocks::Free(Address address, const void* owner) {
  const auto block = blocks_.find(address);
  if (block == blocks_.end() || (block->second.owner && block->second.owner != owner)) return;
  blocks_.erase(block);
  Release(address);
}

std::optional<std::string> MemoryBlocks::Read(Address address) const {
  const auto block = blocks_.find(address);
  const auto size = block != blocks_.end() ? block->second.size : ForeignSize(address);
  if (!size) return std::nullopt;
  return Copy(address, *size);
}

}  // namespace util
