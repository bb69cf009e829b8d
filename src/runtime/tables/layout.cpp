/*
 * Translates between a table's header bytes and the list of its fields with their places in a
 * record. For builds a layout for a new table and applies the strict rules for creating fields;
 * Decode accepts an existing header if its parts agree with each other, and otherwise answers
 * nothing. Both lay the fields end to end through AddField and then let PlaceNullBits add the null
 * bits behind them, so that must come after the last field. Encode writes the descriptors back in
 * the same order.
 */
#include "runtime/tables/layout.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "runtime/error.h"
#include "runtime/names.h"

namespace runtime {
namespace {

constexpr unsigned char kCurrentVersion = 0x30;
constexpr unsigned char kOlderVersion = 0x03;
constexpr unsigned char kOlderVersionWithMemos = 0xF5;
// Their records are laid out alike, but their memo files are of other formats.
constexpr std::string_view kVersionsReadWithoutMemos = "\x03\x43\x63\x83\x8B\xCB\xFB";

constexpr std::size_t kHeaderSizeAt = 8;
constexpr std::size_t kRecordSizeAt = 10;
constexpr std::size_t kCodePageAt = 29;
constexpr char kHasMemosFlag = 2;
constexpr char kWindowsAnsi = 3;
constexpr char kEndOfFields = 0x0D;
constexpr std::size_t kContainerLinkSize = 263;  // Follows the fields in the current format.

constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kTypeAt = 11;
constexpr std::size_t kOffsetAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kDecimalsAt = 17;
constexpr std::size_t kFieldFlagsAt = 18;
constexpr char kHidden = 1;
constexpr char kNullable = 2;
constexpr char kBinary = 4;
// OwnWidth does not know this type, so For refuses it in a caller's list, and Decode has to pick
// it out before checking widths.
constexpr auto kNullFlagsType = static_cast<FieldType>('0');

// The descriptor has 11 bytes for the name, which leaves one for a closing zero.
constexpr std::size_t kMaxNameLength = 10;
constexpr std::size_t kMaxFieldCount = 255;
constexpr int kMaxTextWidth = 254;
constexpr int kMaxNumberWidth = 20;

// 0 for a type whose width is free; nothing for one that the format does not have.
std::optional<int> OwnWidth(FieldType type, TableFormat format) {
  using enum FieldType;
  const bool current = format == TableFormat::kCurrent;
  if (type == kText || type == kNumber || type == kFloat) return 0;
  if (type == kLogical) return 1;
  if (type == kDate) return 8;
  // A memo field holds only a reference into the memo file, and its size depends on the format.
  if (type == kMemo || type == kGeneral) return current ? 4 : 10;
  if (current && type == kInteger) return 4;
  if (current && (type == kDouble || type == kCurrency || type == kDateTime)) return 8;
  return std::nullopt;
}

// A type that the format lacks has no right width, so this also rejects unknown types.
bool HasItsWidth(const Field& field, TableFormat format) {
  const std::optional<int> own = OwnWidth(field.type, format);
  return own && (*own == 0 ? field.width > 0 : field.width == *own);
}

// Stricter than Decode, which asks only for HasItsWidth. Decimals must be fewer than the width, so
// a number of width 5 takes 0 to 4. A double's 8 bytes say nothing about its digits, so 20 is the
// bound there.
bool MayBeCreated(const Field& field, TableFormat format) {
  return IsValidName(field.name) && field.name.size() <= kMaxNameLength &&
         HasItsWidth(field, format) &&
         field.width <= (field.IsText() ? kMaxTextWidth : kMaxNumberWidth) && field.decimals >= 0 &&
         field.decimals < (field.type == FieldType::kDouble ? kMaxNumberWidth : field.width) &&
         (!field.nullable || format == TableFormat::kCurrent);
}

// record_size doubles as the offset of the next field: from 1, widths of 10 and 4 give the places
// 1 and 11 and leave it at 15.
void AddField(Layout& layout, Field field) {
  layout.places.push_back({layout.record_size});
  layout.record_size += static_cast<std::size_t>(field.width);
  layout.fields.push_back(std::move(field));
}

// Gives each nullable field a bit of the hidden field that ends the record; answers its width.
std::size_t PlaceNullBits(Layout& layout) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    // Bits are counted from the start of the record. With 15 bytes of fields, the first two
    // nullable ones get bits 120 and 121, the lowest of byte 15. The caller adds the width to
    // record_size, since Decode may find a wider hidden field than needed.
    if (layout.fields[i].nullable) layout.places[i].null_bit = 8 * layout.record_size + count++;
  }
  // Rounds up to whole bytes: 8 nullable fields take 1, 9 take 2, and none take 0.
  return (count + 7) / 8;
}

Field DecodeField(std::string_view descriptor, TableFormat format) {
  // A name that fills its 11 bytes has no zero; the minimum then stops it before the type.
  const std::string_view name = descriptor.substr(0, std::min(kTypeAt, descriptor.find('\0')));
  return {base::ToUpper(base::Trim(name)), static_cast<FieldType>(descriptor[kTypeAt]),
          static_cast<unsigned char>(descriptor[kWidthAt]),
          static_cast<unsigned char>(descriptor[kDecimalsAt]),
          format == TableFormat::kCurrent && (descriptor[kFieldFlagsAt] & kNullable) != 0};
}

std::string EncodeField(const Field& field, std::size_t offset, char flags) {
  std::string descriptor = field.name;
  // Growing the name to 32 bytes fills the rest with zeros, which also ends the name.
  descriptor.resize(kDescriptorSize);
  descriptor[kTypeAt] = static_cast<char>(field.type);
  base::StoreLittleEndian(descriptor, kOffsetAt, static_cast<std::uint32_t>(offset));
  descriptor[kWidthAt] = static_cast<char>(field.width);
  descriptor[kDecimalsAt] = static_cast<char>(field.decimals);
  descriptor[kFieldFlagsAt] = flags;
  return descriptor;
}

}  // namespace

Layout Layout::For(std::vector<Field> fields, TableFormat format) {
  if (fields.empty() || fields.size() > kMaxFieldCount) {
    throw Error(ErrorCode::kInvalidArgument, "A table needs from 1 to 255 fields.");
  }
  Layout layout{.format = format};
  for (Field& field : fields) {
    field.name = base::ToUpper(field.name);
    // Types with a fixed width get it whatever the caller asked for. An unknown type also passes
    // here with its width unchanged, and MayBeCreated then refuses it.
    if (const int own = OwnWidth(field.type, format).value_or(0)) field.width = own;
    // Find sees only the fields added so far and ignores case, so a second field of the same name
    // is refused.
    if (!MayBeCreated(field, format) || layout.Find(field.name)) {
      throw Error(ErrorCode::kInvalidArgument, "Field " + field.name + " cannot be created.");
    }
    AddField(layout, std::move(field));
  }
  layout.record_size += PlaceNullBits(layout);
  // Encode compares record_size with the fields' widths to decide on the hidden field, so the size
  // must be final here. It does not read header_size.
  layout.header_size = layout.Encode().size();
  return layout;
}

// Needs only the fixed part, so the length of the whole header can be learned before Decode gets
// it.
std::size_t Layout::HeaderSize(std::string_view fixed_header) {
  return base::LoadLittleEndian<std::uint16_t>(fixed_header, kHeaderSizeAt);
}

std::optional<Layout> Layout::Decode(std::string_view header) {
  if (header.size() <= kFixedHeaderSize) return std::nullopt;
  const auto version = static_cast<unsigned char>(header[0]);
  Layout layout{.format = version == kCurrentVersion ? TableFormat::kCurrent : TableFormat::kOlder,
                .has_index = (header[kFlagsAt] & kHasIndexFlag) != 0,
                .header_size = header.size()};

  std::size_t null_flags_width = 0;
  std::string_view rest = header.substr(kFixedHeaderSize);
  for (; !rest.starts_with(kEndOfFields); rest.remove_prefix(kDescriptorSize)) {
    // A header that ends without the closing mark runs out of bytes here. The hidden field must be
    // the last one, because the null bits are placed right behind the others.
    if (rest.size() < kDescriptorSize || null_flags_width > 0) return std::nullopt;
    Field field = DecodeField(rest, layout.format);
    if (field.type == kNullFlagsType) {
      null_flags_width = static_cast<std::size_t>(field.width);
    } else if (HasItsWidth(field, layout.format)) {
      AddField(layout, std::move(field));
    } else {
      return std::nullopt;
    }
  }
  // The hidden field may be wider than the bits need, but not narrower. Its stored width is what
  // counts towards the record.
  if (PlaceNullBits(layout) > null_flags_width) return std::nullopt;
  layout.record_size += null_flags_width;

  const bool readable =
      version == kCurrentVersion || version == kOlderVersionWithMemos ||
      (!layout.HasMemos() && kVersionsReadWithoutMemos.find(header[0]) != std::string_view::npos);
  if (!readable || layout.fields.empty() ||
      layout.record_size != base::LoadLittleEndian<std::uint16_t>(header, kRecordSizeAt)) {
    // A record size that differs from the sum of the widths would put every record after the first
    // in the wrong place.
    return std::nullopt;
  }
  return layout;
}

std::string Layout::Encode() const {
  std::string header(kFixedHeaderSize, '\0');
  // Fields begin at offset 1, behind the record's first byte.
  std::size_t end = 1;
  for (const Field& field : fields) {
    header += EncodeField(field, end, field.nullable ? kNullable : 0);
    end += static_cast<std::size_t>(field.width);
  }
  // What record_size has beyond the fields is the room for null bits. It gets a descriptor of its
  // own, which Decode recognises by its type.
  if (end < record_size) {
    header += EncodeField({"_NullFlags", kNullFlagsType, static_cast<int>(record_size - end)}, end,
                          kHidden | kBinary);
  }
  header += kEndOfFields;

  if (format == TableFormat::kCurrent) {
    header[0] = kCurrentVersion;
    // Only memos are marked here; has_index is not written.
    header[kFlagsAt] = HasMemos() ? kHasMemosFlag : 0;
    header.append(kContainerLinkSize, '\0');
  } else {
    header[0] = static_cast<char>(HasMemos() ? kOlderVersionWithMemos : kOlderVersion);
  }
  header[kCodePageAt] = kWindowsAnsi;
  // Taken after the last append, so that it covers the closing mark and the container link.
  base::StoreLittleEndian(header, kHeaderSizeAt, static_cast<std::uint16_t>(header.size()));
  // The largest record that For can make fits in 16 bits: 1 + 255 * 254 + 32 bytes of null bits is
  // 64803.
  base::StoreLittleEndian(header, kRecordSizeAt, static_cast<std::uint16_t>(record_size));
  return header;
}

std::optional<std::size_t> Layout::Find(std::string_view field) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (base::EqualsIgnoreCase(fields[i].name, field)) return i;
  }
  return std::nullopt;
}

bool Layout::HasMemos() const {
  return std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.IsMemo(); });
}

}  // namespace runtime
