/*
 * Keeps the entries in a table's index file in step with its records. A row becomes one entry per
 * tag by evaluating the tag's key and filter. A caller takes these with EntriesOf before and after
 * a change and hands both to Update, which moves only the entries that differ. Compiled
 * expressions are cached by the tag's position in tags_, so the two lists are replaced together.
 */
#include "runtime/tables/index/structural_index.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "runtime/names.h"
#include "runtime/tables/table_errors.h"

namespace runtime {

// tags_ is read out of file_ and compiled_ is sized by tags_, so this relies on the header
// declaring the members in that order.
StructuralIndex::StructuralIndex(TableFile file, RecordStore& records)
    : file_(std::move(file)), records_(records), tags_(ReadTags(file_)), compiled_(tags_.size()) {}

void StructuralIndex::CreateTag(const TagDefinition& tag) {
  if (!IsValidName(tag.name) || tag.name.size() > kMaxTagNameLength) {
    throw InvalidTag(tag.name, "that is no name for a tag");
  }
  // The tag's expressions are evaluated for all records before the first write, so a key or filter
  // that fails leaves the file alone.
  const CompiledTag compiled = Compile(tag, KeyLengthFor(tag));
  std::vector<IndexEntry> entries;
  for (RecordNumber record = 1, count = records_.Count(); record <= count; ++record) {
    if (auto entry = EntryOf(compiled, records_.Read(record))) entries.push_back(std::move(*entry));
  }
  std::sort(entries.begin(), entries.end());
  if (tag.unique) {
    // Only keys are compared, since whole entries differ by their record number. After the sort
    // the lowest record of a key comes first and is kept: of (K, 3) and (K, 8), the first stays.
    const auto same_key = [](const IndexEntry& a, const IndexEntry& b) { return a.key == b.key; };
    entries.erase(std::unique(entries.begin(), entries.end(), same_key), entries.end());
  }

  FileChange change({&file_});
  WriteTag(file_, tag, compiled.format.shape(), std::move(entries));
  // Read into a local, so that an exception here or in MarkIndexed leaves tags_ and compiled_ as
  // they were.
  std::vector<StoredTag> tags = ReadTags(file_);
  if (!records_.layout().has_index) records_.MarkIndexed();
  change.Keep();
  tags_ = std::move(tags);
  compiled_.assign(tags_.size(), std::nullopt);
}

// The tree refers to file_, so it must not outlive this object. Asking for its shape compiles the
// tag, which can throw.
IndexTree StructuralIndex::Tree(std::size_t tag) {
  return {file_, tags_[tag].header, Format(tag).shape()};
}

IndexEntry StructuralIndex::PlaceOf(std::size_t tag, const Row& row) {
  const CompiledTag& compiled = Compiled(tag);
  return {compiled.format.Encode(compiled.key.EvaluateKey(RowRecord(records_, row))),
          static_cast<std::uint32_t>(row.number)};
}

// The check is also what keeps a walk along a forged index from going round in circles.
Row StructuralIndex::RowOf(std::size_t tag, const IndexEntry& entry) {
  Row row = records_.Read(entry.record);
  if (PlaceOf(tag, row) != entry) ThrowOutOfStep();
  return row;
}

// The position in the result is the tag's number, which Update relies on. All tags get compiled
// here, so one that cannot be computed makes this throw.
StructuralIndex::Entries StructuralIndex::EntriesOf(const Row& row) {
  Entries entries;
  for (std::size_t tag = 0; tag < tags_.size(); ++tag)
    entries.push_back(EntryOf(Compiled(tag), row));
  return entries;
}

void StructuralIndex::Update(const Entries& before, const Entries& after) {
  for (std::size_t tag = 0; tag < tags_.size(); ++tag) {
    const std::optional<IndexEntry> from = before.empty() ? std::nullopt : before[tag];
    if (from != after[tag]) Move(tag, from, after[tag]);
  }
}

// A Compile that throws leaves the slot empty, and the next call tries again. The reference holds
// only until CreateTag empties the cache.
const StructuralIndex::CompiledTag& StructuralIndex::Compiled(std::size_t tag) {
  std::optional<CompiledTag>& compiled = compiled_[tag];
  if (!compiled) compiled = Compile(tags_[tag].definition, tags_[tag].key_length);
  return *compiled;
}

StructuralIndex::CompiledTag StructuralIndex::Compile(const TagDefinition& tag,
                                                      std::size_t key_length) const {
  const Row blank = records_.BlankRow();
  const Expression key(tag.key);
  // The blank row's value shows the key's type, so even a table without records yields a format.
  const auto format = KeyFormat::For(key.EvaluateKey(RowRecord(records_, blank)), key_length);
  if (!format) throw InvalidTag(tag.name, "its key has an invalid type or length");
  CompiledTag compiled{key, std::nullopt, *format};
  if (!tag.filter.empty()) compiled.filter = Expression(tag.filter);
  // A filter that cannot work is refused now, and not at the first write to an empty table.
  EntryOf(compiled, blank);
  return compiled;
}

// A text key is as long as the longest that the table gives now.
std::size_t StructuralIndex::KeyLengthFor(const TagDefinition& tag) const {
  const Layout& layout = records_.layout();
  const std::optional<std::size_t> field = layout.Find(base::Trim(tag.key));
  // This goes by the field's type, not by a value, so it applies only when the key is the bare
  // field name; an expression over that field is measured below.
  if (field && layout.fields[*field].type == FieldType::kInteger) return KeyFormat::kIntegerLength;

  const Expression key(tag.key);
  const auto value_of = [&](const Row& row) { return key.EvaluateKey(RowRecord(records_, row)); };
  const Value blank = value_of(records_.BlankRow());
  std::size_t length = KeyFormat::LengthFor(blank);
  // Only text varies in length, so for other types the loop starts at 0 and reads nothing.
  for (RecordNumber record = blank.is_text() ? records_.Count() : 0; record > 0; --record) {
    length = std::max(length, KeyFormat::LengthFor(value_of(records_.Read(record))));
  }
  return length;
}

std::optional<IndexEntry> StructuralIndex::EntryOf(const CompiledTag& tag, const Row& row) const {
  const RowRecord record(records_, row);
  if (tag.filter) {
    const Value covered = tag.filter->EvaluateKey(record);
    // A filter that gives null leaves the record out, just as false does.
    if (covered.is_null() || !covered.logical()) return std::nullopt;
  }
  return IndexEntry{tag.format.Encode(tag.key.EvaluateKey(record)),
                    static_cast<std::uint32_t>(row.number)};
}

void StructuralIndex::Move(std::size_t tag, const std::optional<IndexEntry>& from,
                           const std::optional<IndexEntry>& to) {
  IndexTree tree = Tree(tag);
  const bool unique = tags_[tag].definition.unique;
  // In a unique tag a record may rightly have no entry, because another one holds its key.
  // Elsewhere a missing entry means that index and table disagree.
  if (from && !tree.Erase(*from) && !unique) ThrowOutOfStep();
  if (!to) return;
  if (unique) {
    // The bound has record number 0, and records count from 1, so it sorts before every entry with
    // this key.
    const std::optional<IndexEntry> holder = tree.FirstNotBefore({to->key});
    if (holder && holder->key == to->key) return;
  }
  tree.Insert(*to);
}

void StructuralIndex::ThrowOutOfStep() const {
  throw Error(ErrorCode::kCorruptFile, "Index " + file_.path() + " does not match its table.");
}

}  // namespace runtime
