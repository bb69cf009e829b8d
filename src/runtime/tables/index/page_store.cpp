#include "runtime/tables/index/page_store.h"

#include <utility>

#include "base/bytes.h"

namespace runtime {
namespace {

constexpr std::uint32_t kFreeListAt = 4;
constexpr std::uint32_t kPointerSize = 4;
constexpr std::uint32_t kFirstPage = 1024;

bool IsPageOffset(std::uint32_t offset) {
  return offset >= kFirstPage && offset % kIndexPageSize == 0;
}

}  // namespace

IndexPage PageStore::Read(std::uint32_t offset, KeyShape shape) const {
  if (!IsPageOffset(offset)) file_.ThrowDamaged();
  std::optional<IndexPage> page = DecodePage(file_.Read(offset, kIndexPageSize), shape);
  if (!page) file_.ThrowDamaged();
  return std::move(*page);
}

void PageStore::Write(std::uint32_t offset, const IndexPage& page, KeyShape shape) {
  file_.Write(offset, EncodePage(page, shape));
}

std::uint32_t PageStore::Allocate() {
  const std::uint32_t freed = ReadPointer(kFreeListAt);
  const bool reuse = IsFreePage(freed);
  if (reuse) WritePointer(kFreeListAt, ReadPointer(freed));
  const std::uint32_t offset = reuse ? freed : EndWithRoomFor(kIndexPageSize);
  // From here on the page is taken, even if a forged free list leads to it again.
  file_.Write(offset, std::string(kIndexPageSize, '\xFF'));
  return offset;
}

void PageStore::Free(std::uint32_t offset) {
  std::string bytes(kIndexPageSize, '\0');
  base::StoreLittleEndian<std::uint32_t>(bytes, 0, ReadPointer(kFreeListAt));
  file_.Write(offset, bytes);
  WritePointer(kFreeListAt, offset);
}

std::uint32_t PageStore::EndWithRoomFor(std::uint64_t size) const {
  const std::uint64_t end = file_.Size();
  if (end % kIndexPageSize != 0) file_.ThrowDamaged();
  file_.RequireWithinLimit(end + size);
  return static_cast<std::uint32_t>(end);
}

std::uint32_t PageStore::ReadPointer(std::uint32_t at) const {
  return base::LoadLittleEndian<std::uint32_t>(file_.Read(at, kPointerSize), 0);
}

void PageStore::WritePointer(std::uint32_t at, std::uint32_t offset) {
  std::string bytes(kPointerSize, '\0');
  base::StoreLittleEndian<std::uint32_t>(bytes, 0, offset);
  file_.Write(at, bytes);
}

// A page counts as free only when it holds nothing but its link, so that a wrong free list can
// never hand out a page that is in use.
bool PageStore::IsFreePage(std::uint32_t offset) const {
  return IsPageOffset(offset) && std::uint64_t{offset} + kIndexPageSize <= file_.Size() &&
         file_.Read(offset, kIndexPageSize).find_first_not_of('\0', kPointerSize) ==
             std::string::npos;
}

}  // namespace runtime
