#pragma once

#include <cstdint>
#include <vector>

#include "runtime/tables/index/page.h"
#include "runtime/tables/index/tree.h"
#include "runtime/tables/structure.h"
#include "runtime/tables/table_file.h"

// The layout of a compound index file: a tree of tag names that leads to one header for each tag,
// which holds the tag's expressions and leads to its tree of keys.
namespace runtime {

constexpr std::size_t kMaxTagNameLength = 10;

struct StoredTag {
  TagDefinition definition;
  std::uint32_t header = 0;
  std::size_t key_length = 0;
};

// Makes an index without tags of an empty file.
void WriteEmptyIndex(TableFile& file);

// The tags in the order in which they were made.
std::vector<StoredTag> ReadTags(TableFile& file);

// Adds a tag with the sorted entries, in place of any of the same name.
void WriteTag(TableFile& file, const TagDefinition& tag, KeyShape shape,
              std::vector<IndexEntry> entries);

}  // namespace runtime
