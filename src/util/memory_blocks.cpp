#include "util/memory_blocks.h"

namespace util {

MemoryBlocks::Address MemoryBlocks::Allocate(std::string_view bytes, const void* owner) {
  const Address address = Place(bytes);
  blocks_[address] = {bytes.size(), owner};
  return address;
}

void MemoryBlocks::Free(Address address, const void* owner) {
  if (!IsOwnedBy(address, owner) && !IsOwnedBy(address, nullptr)) return;
  blocks_.erase(address);
  Release(address);
}

bool MemoryBlocks::IsOwnedBy(Address address, const void* owner) const {
  const auto block = blocks_.find(address);
  return block != blocks_.end() && block->second.owner == owner;
}

std::optional<std::string> MemoryBlocks::Read(Address address) const {
  const auto block = blocks_.find(address);
  const auto size = block != blocks_.end() ? block->second.size : ForeignSize(address);
  if (!size) return std::nullopt;
  return Copy(address, *size);
}

}  // namespace util
