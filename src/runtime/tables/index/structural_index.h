#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/statements/expression.h"
#include "runtime/tables/index/compound_index.h"
#include "runtime/tables/index/key_format.h"
#include "runtime/tables/record_store.h"

namespace runtime {

// The index file that belongs to a table: it ties each tag's tree to the records by way of the
// tag's expressions. Tags are counted from 0 here.
//
// An expression is looked at only when its tag is first needed, so that a table whose tags we
// cannot compute can still be read in the order of its records.
class StructuralIndex {
 public:
  // A record's entry in each tag; nothing where the filter leaves it out.
  using Entries = std::vector<std::optional<IndexEntry>>;

  StructuralIndex(TableFile file, RecordStore& records);

  TableFile& file() { return file_; }
  const std::vector<StoredTag>& tags() const { return tags_; }

  void CreateTag(const TagDefinition& tag);

  IndexTree Tree(std::size_t tag);
  const KeyFormat& Format(std::size_t tag) { return Compiled(tag).format; }
  // Where the row stands in the tag's order, or would if the filter let it in.
  IndexEntry PlaceOf(std::size_t tag, const Row& row);
  // The record that an entry leads to. Throws Error unless that has the entry's key.
  Row RowOf(std::size_t tag, const IndexEntry& entry);

  Entries EntriesOf(const Row& row);
  // `before` is empty for a new record.
  void Update(const Entries& before, const Entries& after);

 private:
  struct CompiledTag {
    Expression key;
    std::optional<Expression> filter;
    KeyFormat format;
  };

  const CompiledTag& Compiled(std::size_t tag);
  CompiledTag Compile(const TagDefinition& tag, std::size_t key_length) const;
  std::size_t KeyLengthFor(const TagDefinition& tag) const;
  std::optional<IndexEntry> EntryOf(const CompiledTag& tag, const Row& row) const;
  void Move(std::size_t tag, const std::optional<IndexEntry>& from,
            const std::optional<IndexEntry>& to);
  [[noreturn]] void ThrowOutOfStep() const;

  TableFile file_;
  RecordStore& records_;
  std::vector<StoredTag> tags_;
  std::vector<std::optional<CompiledTag>> compiled_;
};

}  // namespace runtime
