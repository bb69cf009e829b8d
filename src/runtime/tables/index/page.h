#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// One node of a compact index's tree, and its 512 bytes in the file.
namespace runtime {

constexpr std::uint32_t kIndexPageSize = 512;
constexpr std::uint32_t kLeftLinkAt = 4;
constexpr std::uint32_t kRightLinkAt = 8;
constexpr std::size_t kMaxKeyLength = 240;
constexpr std::uint32_t kNoPage = 0xFFFFFFFF;

// All keys of a tree have one length. Leaves leave out the filler bytes that end a key.
struct KeyShape {
  std::size_t length = 0;
  char filler = ' ';
};

// In a leaf, a record's key. In a branch, the last entry below `child`.
struct IndexEntry {
  std::string key;
  std::uint32_t record = 0;
  std::uint32_t child = 0;

  bool operator==(const IndexEntry&) const = default;
  bool operator<(const IndexEntry& other) const {
    return std::tie(key, record) < std::tie(other.key, other.record);
  }
};

struct IndexPage {
  bool root = false;
  bool leaf = true;
  std::uint32_t left = kNoPage;  // The neighbours on the same level.
  std::uint32_t right = kNoPage;
  std::vector<IndexEntry> entries = {};
};

// Nothing when the bytes are no sound page: counts out of bounds, or entries out of order.
std::optional<IndexPage> DecodePage(std::string_view bytes, KeyShape shape);

// How many of the first `entries` go into one page.
std::size_t EntriesThatFit(std::span<const IndexEntry> entries, bool leaf, KeyShape shape);

// The page's entries must fit.
std::string EncodePage(const IndexPage& page, KeyShape shape);

}  // namespace runtime
