/*
 * Writes and reads the tags of a compound index file. The header at offset 0 belongs to a
 * directory tree, whose keys are padded tag names and whose record numbers are the offsets of the
 * tags' own headers. `WriteTag` writes header and key tree before it touches the directory, so a
 * name never leads to a tag that is still being built. `ReadTags` goes the other way, from names
 * to headers.
 */
#include "runtime/tables/index/compound_index.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "runtime/tables/table_errors.h"

namespace runtime {
namespace {

constexpr std::size_t kHeaderSize = 1024;
constexpr std::size_t kKeyLengthAt = 12;
constexpr std::size_t kOptionsAt = 14;
constexpr std::size_t kSignatureAt = 15;
constexpr std::size_t kDescendingAt = 502;
constexpr std::size_t kFilterStartAt = 504;
constexpr std::size_t kFilterSizeAt = 506;
constexpr std::size_t kKeySizeAt = 510;
constexpr std::size_t kExpressionsAt = 512;

constexpr unsigned kUnique = 1;
constexpr unsigned kFiltered = 8;
constexpr unsigned kCompact = 32;
constexpr unsigned kCompound = 64;
constexpr unsigned kDirectory = 128;

constexpr KeyShape kNameShape{kMaxTagNameLength, ' '};

// Both expressions end in a zero byte, and the stored sizes count it. The key "NAME" without a
// filter gives key size 5, filter start 5 and filter size 1. Together with their zero bytes they
// must fit the 512 bytes after the fixed part.
std::string EncodeHeader(const TagDefinition& tag, std::size_t key_length, unsigned options) {
  const std::string expressions = tag.key + '\0' + tag.filter + '\0';
  if (expressions.size() > kHeaderSize - kExpressionsAt) {
    throw InvalidTag(tag.name, "its expressions are too long");
  }
  // A unique tag with a filter gets 32 + 64 + 1 + 8 = 105, and the directory 32 + 64 + 128 = 224.
  options |=
      kCompact | kCompound | (tag.unique ? kUnique : 0) | (tag.filter.empty() ? 0 : kFiltered);
  const auto key_size = static_cast<std::uint16_t>(tag.key.size() + 1);

  std::string bytes(kHeaderSize, '\0');
  base::StoreLittleEndian<std::uint16_t>(bytes, kKeyLengthAt,
                                         static_cast<std::uint16_t>(key_length));
  bytes[kOptionsAt] = static_cast<char>(options);
  bytes[kSignatureAt] = 1;
  bytes[kDescendingAt] = tag.descending ? 1 : 0;
  base::StoreLittleEndian<std::uint16_t>(bytes, kFilterStartAt, key_size);
  base::StoreLittleEndian<std::uint16_t>(bytes, kFilterSizeAt,
                                         static_cast<std::uint16_t>(tag.filter.size() + 1));
  base::StoreLittleEndian<std::uint16_t>(bytes, kKeySizeAt, key_size);
  bytes.replace(kExpressionsAt, expressions.size(), expressions);
  return bytes;
}

// Takes the text up to the first zero byte off the front of `texts`.
std::string TakeText(std::string_view& texts) {
  const std::string_view text = texts.substr(0, texts.find('\0'));
  // When no zero byte is left the text takes all of `texts`, and the minimum keeps the cut from
  // going past its end.
  texts.remove_prefix(std::min(text.size() + 1, texts.size()));
  return std::string(base::Trim(text));
}

StoredTag ReadHeader(const TableFile& file, std::uint32_t offset) {
  const std::string bytes = file.Read(offset, kHeaderSize);
  const auto options = static_cast<unsigned char>(bytes[kOptionsAt]);
  StoredTag tag{.definition = {},
                .header = offset,
                .key_length = base::LoadLittleEndian<std::uint16_t>(bytes, kKeyLengthAt)};
  // A header must start on a page boundary, be of the compact kind, and have a key length from 1
  // to `kMaxKeyLength`. Anything else counts as a damaged file.
  if (offset % kIndexPageSize != 0 || (options & kCompact) == 0 || tag.key_length == 0 ||
      tag.key_length > kMaxKeyLength) {
    file.ThrowDamaged();
  }
  std::string_view expressions = std::string_view(bytes).substr(kExpressionsAt);
  tag.definition.key = TakeText(expressions);
  // The order matters: `TakeText` moves along the view, so the filter is what follows the key.
  if ((options & kFiltered) != 0) tag.definition.filter = TakeText(expressions);
  tag.definition.descending = bytes[kDescendingAt] != 0;
  tag.definition.unique = (options & kUnique) != 0;
  return tag;
}

std::vector<IndexEntry> ReadNames(const IndexTree& directory) {
  std::vector<IndexEntry> names;
  IndexEntry bound;
  while (std::optional<IndexEntry> name = directory.FirstNotBefore(bound)) {
    // A key with a zero byte added is the next text after it in byte order, so each search passes
    // the entry just found and the loop ends.
    bound = {name->key + '\0'};
    names.push_back(std::move(*name));
  }
  return names;
}

// Drops the padding and gives upper case. `WriteTag` compares the result exactly, so the name it
// is given must be in upper case to replace an older tag.
std::string NameOf(const IndexEntry& entry) {
  std::string_view key = entry.key;
  return base::ToUpper(TakeText(key));
}

}  // namespace

// The header goes first because the tree is opened on it.
void WriteEmptyIndex(TableFile& file) {
  file.Write(0, EncodeHeader({}, kNameShape.length, kDirectory));
  IndexTree(file, 0, kNameShape).Build({});
}

std::vector<StoredTag> ReadTags(TableFile& file) {
  if (ReadHeader(file, 0).key_length != kNameShape.length) file.ThrowDamaged();
  std::vector<StoredTag> tags;
  for (const IndexEntry& name : ReadNames(IndexTree(file, 0, kNameShape))) {
    // Offset 0 is the directory's own header, so no tag can lead there.
    if (name.record == 0) file.ThrowDamaged();
    tags.push_back(ReadHeader(file, name.record));
    tags.back().definition.name = NameOf(name);
  }
  // The directory yields names alphabetically. New headers are placed at the file's end, so their
  // offsets give the order of making.
  std::sort(tags.begin(), tags.end(),
            [](const StoredTag& a, const StoredTag& b) { return a.header < b.header; });
  return tags;
}

void WriteTag(TableFile& file, const TagDefinition& tag, KeyShape shape,
              std::vector<IndexEntry> entries) {
  const std::uint32_t header = PageStore(file).EndWithRoomFor(kHeaderSize);
  file.Write(header, EncodeHeader(tag, shape.length, 0));
  IndexTree(file, header, shape).Build(std::move(entries));

  IndexTree directory(file, 0, kNameShape);
  // `ReadNames` has collected its copies before the first erase, so the tree is not walked while
  // it changes.
  for (const IndexEntry& name : ReadNames(directory)) {
    if (NameOf(name) == tag.name) directory.Erase(name);
  }
  std::string key = tag.name;
  key.resize(kNameShape.length, kNameShape.filler);
  directory.Insert({key, header});
}

}  // namespace runtime
