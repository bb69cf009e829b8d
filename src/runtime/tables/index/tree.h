#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/tables/index/page.h"
#include "runtime/tables/index/page_store.h"

namespace runtime {

// The B+ tree of one tag: entries in ascending order of key and record number. It keeps no state
// between calls, each of which reads a number of pages logarithmic in the tree's size.
class IndexTree {
 public:
  // `header` is the offset of the tag's header, which begins with the offset of the root.
  IndexTree(TableFile& file, std::uint32_t header, KeyShape shape)
      : pages_(file), header_(header), shape_(shape) {}

  std::optional<IndexEntry> FirstNotBefore(const IndexEntry& bound) const;
  std::optional<IndexEntry> LastBefore(const IndexEntry& bound) const;

  void Insert(const IndexEntry& entry);
  bool Erase(const IndexEntry& entry);  // False when it is not there.

  // Writes a whole new tree of the sorted entries at the end of the file.
  void Build(std::vector<IndexEntry> entries);

 private:
  // A page on the way from the root, and the place in it where the way goes on.
  struct Step {
    std::uint32_t offset;
    IndexPage page;
    std::size_t index;
  };

  std::vector<Step> Descend(const IndexEntry& target) const;
  void Store(std::vector<Step> path);
  void StoreRoot(Step root);
  std::vector<IndexEntry> StoreSplit(const Step& step);
  void Unlink(const Step& step);
  void Relink(std::uint32_t neighbour, std::uint32_t IndexPage::* link, std::uint32_t from,
              std::uint32_t to);
  std::vector<IndexEntry> BuildLevel(const std::vector<IndexEntry>& entries, bool leaf);

  PageStore pages_;
  std::uint32_t header_;
  KeyShape shape_;
};

}  // namespace runtime
