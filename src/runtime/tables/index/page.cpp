/*
 * Converts an index page between its stored bytes and an `IndexPage`. Branch pages hold whole keys
 * at a fixed stride, while leaf pages pack them: slots of bits grow from the front, and the key
 * bytes that cannot be derived grow from the back. `EncodePage` does not check for room, so its
 * entries must first be measured with `EntriesThatFit`, which uses the same packing. `DecodePage`
 * takes nothing in the bytes for granted and gives no page when counts, sizes or order do not add
 * up.
 */
#include "runtime/tables/index/page.h"

#include <algorithm>
#include <bit>

#include "base/bytes.h"

namespace runtime {
namespace {

constexpr std::uint16_t kRootBit = 1;
constexpr std::uint16_t kLeafBit = 2;

constexpr std::size_t kCountAt = 2;
constexpr std::size_t kBranchEntriesAt = 12;
constexpr std::size_t kBranchPointersSize = 8;

constexpr std::size_t kFreeSpaceAt = 12;
constexpr std::size_t kMasksAt = 14;
constexpr std::size_t kSlotFormatAt = 20;
constexpr std::size_t kSlotsAt = 24;

// `bits` must stay below 64, since a wider shift is undefined; `Mask(3)` is 7.
constexpr std::uint64_t Mask(unsigned bits) { return (std::uint64_t{1} << bits) - 1; }

// A leaf has a slot for each entry at its front: the record number, how many bytes the key shares
// with the one before, and how many filler bytes end it. The bytes between grow from the back.
struct SlotFormat {
  unsigned record_bits;
  unsigned shared_bits;
  unsigned filler_bits;
  unsigned size;

  // Sizes the slots for the highest record number of the leaf. Keys of length 10 need 4 bits for
  // each of the two counts; record 1000 needs 10 bits, so 18 bits round up to 3 bytes, and the
  // record number gets the spare ones, 16 in all. Record 100000 needs 17 bits and thereby a fourth
  // byte. The cap of 32 matters for short keys with large record numbers, where 5 bytes would
  // leave 38.
  static SlotFormat For(std::uint32_t highest_record, KeyShape shape) {
    const auto count_bits = static_cast<unsigned>(std::bit_width(shape.length));
    const auto record_bits = static_cast<unsigned>(std::bit_width(highest_record));
    const unsigned size = std::max(3U, (record_bits + 2 * count_bits + 7) / 8);
    return {std::min(32U, 8 * size - 2 * count_bits), count_bits, count_bits, size};
  }

  // These bounds keep a slot within the 64-bit number it is gathered in and the shifts within
  // range. A size of at least 1 also keeps the slot loop in `DecodeLeaf` moving.
  bool IsSound() const {
    return record_bits <= 32 && shared_bits <= 8 && filler_bits <= 8 && size >= 1 && size <= 8 &&
           record_bits + shared_bits + filler_bits <= 8 * size;
  }
};

// Packs the keys of one leaf, in order.
class KeyPacker {
 public:
  // `rest` points into the key that was packed, as `previous_` does, so the keys must stay in
  // place while the packer is in use.
  struct Packed {
    std::size_t shared;
    std::size_t filler;
    std::string_view rest;
  };

  explicit KeyPacker(KeyShape shape) : filler_(shape.filler) {}

  // With blank filler, "ABEL  " after "ABBA  " shares 2 bytes, ends in 2 fillers and keeps "EL".
  // The filler is cut off before comparing, so the shared part never reaches into it. A repeated
  // key keeps no bytes at all, and one of only fillers has empty content, because `npos + 1` is 0.
  Packed Pack(std::string_view key) {
    const std::string_view content = key.substr(0, key.find_last_not_of(filler_) + 1);
    const auto differs =
        std::mismatch(content.begin(), content.end(), previous_.begin(), previous_.end()).first;
    const auto shared = static_cast<std::size_t>(differs - content.begin());
    previous_ = content;
    return {shared, key.size() - content.size(), content.substr(shared)};
  }

 private:
  char filler_;
  std::string_view previous_;
};

bool DecodeBranch(std::string_view bytes, std::size_t count, KeyShape shape, IndexPage& page) {
  // Each entry is its key, a record number and a child offset: at key length 10 the stride is 18,
  // so the second entry starts at byte 30.
  const std::size_t stride = shape.length + kBranchPointersSize;
  if (count == 0 || kBranchEntriesAt + count * stride > kIndexPageSize) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view entry = bytes.substr(kBranchEntriesAt + i * stride, stride);
    page.entries.push_back({std::string(entry.substr(0, shape.length)),
                            base::LoadBigEndian<std::uint32_t>(entry, shape.length),
                            base::LoadBigEndian<std::uint32_t>(entry, shape.length + 4)});
  }
  return true;
}

bool DecodeLeaf(std::string_view bytes, std::size_t count, KeyShape shape, IndexPage& page) {
  // A leaf may be empty, unlike a branch.
  if (count == 0) return true;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const SlotFormat format{byte(kSlotFormatAt), byte(kSlotFormatAt + 1), byte(kSlotFormatAt + 2),
                          byte(kSlotFormatAt + 3)};
  const std::size_t slots_end = kSlotsAt + count * format.size;
  if (!format.IsSound() || slots_end > kIndexPageSize) return false;

  // The first key's bytes lie at the very end of the page and each later key's just before them.
  // `key` carries the previous key from one round to the next.
  std::size_t keys_at = kIndexPageSize;
  std::string key;
  for (std::size_t at = kSlotsAt; at < slots_end; at += format.size) {
    std::uint64_t slot = 0;
    for (unsigned i = 0; i < format.size; ++i) slot |= std::uint64_t{byte(at + i)} << (8 * i);
    const std::uint64_t counts = slot >> format.record_bits;
    const auto shared = static_cast<std::size_t>(counts & Mask(format.shared_bits));
    const auto filler =
        static_cast<std::size_t>((counts >> format.shared_bits) & Mask(format.filler_bits));
    // The first key has nothing before it, so a shared count other than 0 fails here. The second
    // test keeps the subtraction below from wrapping around.
    if (shared > key.size() || shared + filler > shape.length) return false;
    const std::size_t rest = shape.length - shared - filler;
    // Written as a sum, since `keys_at - rest` could wrap around; key bytes must not run into the
    // slots.
    if (slots_end + rest > keys_at) return false;
    keys_at -= rest;
    key.resize(shared);
    key.append(bytes.substr(keys_at, rest)).append(filler, shape.filler);
    page.entries.push_back({key, static_cast<std::uint32_t>(slot & Mask(format.record_bits))});
  }
  return true;
}

void EncodeBranch(const IndexPage& page, KeyShape shape, std::string& bytes) {
  std::size_t at = kBranchEntriesAt;
  for (const IndexEntry& entry : page.entries) {
    // The key must be exactly `shape.length` bytes long, or the replacement would change the size
    // of the page and shift what follows.
    bytes.replace(at, shape.length, entry.key);
    base::StoreBigEndian<std::uint32_t>(bytes, at + shape.length, entry.record);
    base::StoreBigEndian<std::uint32_t>(bytes, at + shape.length + 4, entry.child);
    at += shape.length + kBranchPointersSize;
  }
}

void EncodeLeaf(const IndexPage& page, KeyShape shape, std::string& bytes) {
  // One slot format serves the whole leaf, so the highest record number has to be known before the
  // first slot is written.
  std::uint32_t highest = 0;
  for (const IndexEntry& entry : page.entries) highest = std::max(highest, entry.record);
  const SlotFormat format = SlotFormat::For(highest, shape);

  std::size_t slots_end = kSlotsAt;
  std::size_t keys_at = kIndexPageSize;
  KeyPacker packer(shape);
  for (const IndexEntry& entry : page.entries) {
    const KeyPacker::Packed key = packer.Pack(entry.key);
    const std::uint64_t counts = key.shared | (key.filler << format.shared_bits);
    // With 16 record bits and 4-bit counts, record 5 with 2 shared and 2 filler bytes has counts 2
    // + 2 * 16 = 34, and the slot is 34 * 65536 + 5 = 2228229, stored lowest byte first.
    const std::uint64_t slot = entry.record | (counts << format.record_bits);
    for (unsigned i = 0; i < format.size; ++i) {
      bytes[slots_end++] = static_cast<char>(slot >> (8 * i));
    }
    keys_at -= key.rest.size();
    bytes.replace(keys_at, key.rest.size(), key.rest);
  }

  // The free space is the gap left between the last slot and the lowest key bytes.
  base::StoreLittleEndian<std::uint16_t>(bytes, kFreeSpaceAt,
                                         static_cast<std::uint16_t>(keys_at - slots_end));
  // The masks follow from the bit widths stored after them; `DecodeLeaf` goes by the widths alone.
  base::StoreLittleEndian<std::uint32_t>(bytes, kMasksAt,
                                         static_cast<std::uint32_t>(Mask(format.record_bits)));
  bytes[kMasksAt + 4] = static_cast<char>(Mask(format.shared_bits));
  bytes[kMasksAt + 5] = static_cast<char>(Mask(format.filler_bits));
  std::size_t at = kSlotFormatAt;
  for (unsigned value : {format.record_bits, format.shared_bits, format.filler_bits, format.size}) {
    bytes[at++] = static_cast<char>(value);
  }
}

}  // namespace

std::optional<IndexPage> DecodePage(std::string_view bytes, KeyShape shape) {
  const auto attributes = base::LoadLittleEndian<std::uint16_t>(bytes, 0);
  const std::size_t count = base::LoadLittleEndian<std::uint16_t>(bytes, kCountAt);
  IndexPage page{.root = (attributes & kRootBit) != 0,
                 .leaf = (attributes & kLeafBit) != 0,
                 .left = base::LoadLittleEndian<std::uint32_t>(bytes, kLeftLinkAt),
                 .right = base::LoadLittleEndian<std::uint32_t>(bytes, kRightLinkAt)};
  // The count comes straight from the bytes and is not checked yet, so it must not decide alone
  // how much is reserved.
  page.entries.reserve(std::min<std::size_t>(count, kIndexPageSize));
  const bool decoded =
      page.leaf ? DecodeLeaf(bytes, count, shape, page) : DecodeBranch(bytes, count, shape, page);
  // Entries out of order make the page as unusable as ones that do not decode.
  if (!decoded || !std::is_sorted(page.entries.begin(), page.entries.end())) return std::nullopt;
  return page;
}

// Counts how many entries from the front fit one page. Branch entries are all the same size; leaf
// entries have to be packed to be measured, in the same order as `EncodeLeaf` packs them.
std::size_t EntriesThatFit(std::span<const IndexEntry> entries, bool leaf, KeyShape shape) {
  if (!leaf) {
    return std::min(entries.size(),
                    (kIndexPageSize - kBranchEntriesAt) / (shape.length + kBranchPointersSize));
  }
  KeyPacker packer(shape);
  std::uint32_t highest = 0;
  std::size_t key_bytes = 0;
  std::size_t count = 0;
  for (const IndexEntry& entry : entries) {
    highest = std::max(highest, entry.record);
    key_bytes += packer.Pack(entry.key).rest.size();
    // All slots are measured again for each entry, because one high record number widens every
    // slot: at key length 10, record 65536 takes them from 3 bytes to 4.
    const std::size_t slot_bytes = (count + 1) * SlotFormat::For(highest, shape).size;
    if (kSlotsAt + slot_bytes + key_bytes > kIndexPageSize) break;
    ++count;
  }
  return count;
}

std::string EncodePage(const IndexPage& page, KeyShape shape) {
  std::string bytes(kIndexPageSize, '\0');
  // A page can be both root and leaf, which gives 3, as in a tree of a single page.
  bytes[0] = static_cast<char>((page.root ? kRootBit : 0) | (page.leaf ? kLeafBit : 0));
  base::StoreLittleEndian<std::uint16_t>(bytes, kCountAt,
                                         static_cast<std::uint16_t>(page.entries.size()));
  base::StoreLittleEndian<std::uint32_t>(bytes, kLeftLinkAt, page.left);
  base::StoreLittleEndian<std::uint32_t>(bytes, kRightLinkAt, page.right);
  if (page.leaf) {
    EncodeLeaf(page, shape, bytes);
  } else {
    EncodeBranch(page, shape, bytes);
  }
  return bytes;
}

}  // namespace runtime
