#include "util/win/global_memory.h"

#include <cstring>
#include <limits>
#include <new>

#include "win32/windows_api.h"

namespace util {
namespace {

constexpr bool kEveryAddressFits = sizeof(void*) == sizeof(MemoryBlocks::Address);

void* PointerTo(std::uint64_t address) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): records hold addresses as numbers.
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
}

class ProcessMemory final : public MemoryBlocks {
 private:
  static constexpr std::uint64_t kGranularity = 0x10000;
  static constexpr std::uint64_t kEnd = std::uint64_t{1} << 32;

  Address Place(std::string_view bytes) override {
    void* block =
        kEveryAddressFits ? GlobalAlloc(GMEM_FIXED, bytes.size()) : LowPages(bytes.size());
    if (!block) throw std::bad_alloc();
    std::memcpy(block, bytes.data(), bytes.size());
    return static_cast<Address>(reinterpret_cast<std::uintptr_t>(block));
  }

  void Release(Address address) override {
    if (kEveryAddressFits) {
      GlobalFree(PointerTo(address));
    } else {
      VirtualFree(PointerTo(address), 0, MEM_RELEASE);
    }
  }

  std::string Copy(Address address, std::size_t size) const override {
    return {static_cast<const char*>(PointerTo(address)), size};
  }

  // Asking for the size of what is no block can end the process, so the heap is asked first.
  std::optional<std::size_t> ForeignSize(Address address) const override {
    if (address == 0 || !HeapValidate(GetProcessHeap(), 0, PointerTo(address))) return std::nullopt;
    return GlobalSize(PointerTo(address));
  }

  // Goes once round the low addresses, from where the last search ended.
  void* LowPages(std::size_t size) {
    for (std::uint64_t tried = 0; tried < kEnd; tried += kGranularity) {
      next_ = next_ + kGranularity + size <= kEnd ? next_ + kGranularity : kGranularity;
      void* pages = VirtualAlloc(PointerTo(next_), size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
      if (pages) return pages;
    }
    return nullptr;
  }

  std::uint64_t next_ = 0x10000000;
};

}  // namespace

MemoryBlocks& GlobalMemory() {
  static ProcessMemory memory;
  return memory;
}

}  // namespace util
