/*
 * Keeps a record's bytes in one string and lays fields over it, each a window given by an offset
 * and a length. Find turns an index into a field; reads cut its window with BytesOf and pass it to
 * Decode, while writes go through Write, which encodes the value and stores it. A nested structure
 * has its own copy of its bytes, reloaded from the outer record on each read through the field, so
 * the outer bytes are the ones that count. Blocks made for pointer fields are noted in `block`,
 * where 0 means none, and are freed when replaced or in Destroy.
 */
#include "util/struct.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "runtime/error.h"
#include "runtime/object.h"
#include "util/byte_packing.h"

namespace util {
namespace {

using runtime::Value;

constexpr std::string_view kIncorrectType = "Incorrect Type";

// Null both for a field with no nested object and for an object that is not a Struct.
Struct* NestedOf(const Struct::Field& field) { return dynamic_cast<Struct*>(field.nested.get()); }

// An object with a text `Structure` stands for that text.
Value BytesOrSelf(const Value& value) {
  if (const Struct* record = runtime::Unwrap<Struct>(value)) return record->structure();
  if (!value.is_object() || !value.object()->HasProperty("Structure")) return value;
  const Value bytes = value.object()->GetProperty("Structure");
  return bytes.is_text() ? bytes : value;
}

}  // namespace

// Both references are kept, and the destructor still frees blocks through `memory`, so the two
// must outlive the record.
Struct::Struct(const runtime::Settings& settings, MemoryBlocks& memory, std::string class_name)
    : settings_(settings), memory_(memory), class_name_(std::move(class_name)) {}

bool Struct::AddField(std::string_view name, std::string_view type_name, const Value& value) {
  const std::optional<StructType> type = StructTypeNamed(type_name, settings_);
  if (!type) return false;
  const Value plain = BytesOrSelf(value);
  // The field starts at the record's present end, with no padding: a DWORD declared after a single
  // BYTE gets offset 1. A text type with a non-text value gets length 0 here and is then refused
  // by Write.
  Field field{base::ToUpper(name), std::string(type_name), *type, structure_.size(),
              LengthOf(*type, plain).value_or(0)};
  // An object that merely has a `Structure` will not do here, because subfields need a real
  // Struct. One that is or contains this record is refused too: the cycle would make Holds and the
  // dump recurse without end.
  if (type == StructType::kStruct) {
    const Struct* nested = runtime::Unwrap<Struct>(value);
    if (!Check(nested && !nested->Holds(this), kIncorrectType)) return false;
    field.nested = value.object();
  }
  // Runs before the field is listed, so that a refused value leaves both the bytes and the field
  // list as they were.
  if (!Write(field, plain)) return false;
  fields_.push_back(std::move(field));
  return true;
}

Value Struct::Fld_Access(const Value& index) {
  const auto [field, subname] = Find(index);
  if (!field) return Value::Null();
  // For a nested structure this also loads the field's current bytes into it, which the subfield
  // read below depends on.
  Value value = Decode(field->type, BytesOf(*field), field);
  if (!subname) return value;
  return NestedOf(*field) ? NestedOf(*field)->Fld_Access(*subname) : Value::Null();
}

void Struct::Fld_Assign(const Value& value, const Value& index) {
  const auto [field, subname] = Find(index);
  if (!field) return;
  Struct* nested = NestedOf(*field);
  Value plain = BytesOrSelf(value);
  // Loading the nested structure first keeps its other subfields as the outer record has them. It
  // then takes the one change, and its whole bytes become the value to write here. A name such as
  // "a.b.c" loses one part per level.
  if (nested && subname) {
    nested->Structure_Assign(BytesOf(*field));
    nested->Fld_Assign(plain, *subname);
    plain = nested->structure();
  }
  if (!Write(*field, plain)) {
    throw runtime::Error(runtime::ErrorCode::kTypeMismatch,
                         "Type mismatch: field " + field->name + " is a " + field->type_name + ".");
  }
  // The bytes are read back because Write may have cut or filled the value to the field's length.
  if (nested) nested->Structure_Assign(BytesOf(*field));
}

void Struct::Structure_Assign(const Value& bytes) {
  if (!bytes.is_text()) return;
  const std::size_t length = structure_.size();
  structure_ = bytes.text();
  // Keeps the offsets of the fields within the record: 3 bytes given to a record of 8 are followed
  // by 5 zero bytes. Blocks noted in the fields stay allocated even if the new bytes no longer
  // hold their addresses.
  if (!bypassstructureprotection) structure_.resize(length, '\0');
}

Value Struct::TypeLen(std::string_view type_name, const Value& value) const {
  const std::optional<StructType> type = StructTypeNamed(type_name, settings_);
  if (!type) return Value::Null();
  const std::optional<std::size_t> length = LengthOf(*type, BytesOrSelf(value));
  return Check(length.has_value(), kIncorrectType) ? length.value_or(0) : Value::Null();
}

Value Struct::ValToType(const Value& value, std::string_view type_name,
                        std::optional<std::size_t> length) {
  const std::optional<StructType> type = StructTypeNamed(type_name, settings_);
  if (!type) return Value::Null();
  Value plain = BytesOrSelf(value);
  // The new block is noted in no field, so Destroy does not reach it. An empty text becomes
  // address 0 without an allocation.
  if (type == StructType::kPointer && plain.is_text()) {
    plain = plain.text().empty() ? 0 : memory_.Allocate(plain.text(), nullptr);
  }
  // The length matters only to the text types; the others have a fixed size.
  const auto bytes = EncodeField(*type, plain, length.value_or(LengthOf(*type, plain).value_or(0)));
  return Check(bytes.has_value(), kIncorrectType) ? bytes.value_or("") : Value::Null();
}

Value Struct::TypeToVal(std::string_view bytes, std::string_view type_name,
                        const Value& field_number) {
  const std::optional<StructType> type = StructTypeNamed(type_name, settings_);
  if (!type) return Value::Null();
  // The index is looked up only for a structure, as other types need no field and a missing index
  // would raise an assertion. The bytes go into that field's nested object, not into this record.
  return Decode(*type, bytes, type == StructType::kStruct ? Find(field_number).field : nullptr);
}

Struct::Address Struct::StructureToPtr() {
  return structure_.empty() ? 0 : memory_.Allocate(structure_, nullptr);
}

// When the block cannot be read the text is empty, so the record is filled with zeros, or emptied
// if the protection is bypassed.
void Struct::PtrToStructure(Address address) { Structure_Assign(ReadBlock(address)); }

void Struct::FreePtr(Address address) {
  for (Field& field : fields_) {
    // The note must go as well, or a later write or Destroy would free the same address again.
    if (field.block == address) field.block = 0;
  }
  memory_.Free(address, this);
}

// The fields stay listed and the bytes keep the old addresses. A second call finds nothing left to
// free, so the destructor may follow an explicit call.
void Struct::Destroy() {
  for (Field& field : fields_) {
    FreeBlockOf(field);
    field.nested.reset();
  }
}

// The result points into `fields_` and is good only until the next AddField.
Struct::Target Struct::Find(const Value& index) {
  if (!Check(index.is_number() || index.is_text(), "Must provide numeric or character Index!")) {
    return {};
  }
  Target target;
  if (index.is_text()) {
    const std::size_t period = index.text().find('.');
    const std::string name = base::ToUpper(index.text().substr(0, period));
    const auto named = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const Field& field) { return field.name == name; });
    // Names may repeat, and the first field wins; a later one can be reached only by its number.
    if (named != fields_.end()) target.field = &*named;
    if (period != std::string::npos) target.subname = index.text().substr(period + 1);
  } else if (index.integer() >= 1 && std::cmp_less_equal(index.integer(), fields_.size())) {
    target.field = &fields_[static_cast<std::size_t>(index.integer()) - 1];
  }
  if (Check(target.field != nullptr, "Field not found") && target.subname) {
    Check(target.field->nested != nullptr, "SubField requires STRUCT Object");
  }
  return target;
}

bool Struct::Holds(const Struct* other) const {
  return other == this || std::any_of(fields_.begin(), fields_.end(), [&](const Field& field) {
           return NestedOf(field) && NestedOf(field)->Holds(other);
         });
}

// Shorter than the field when the record has been replaced by a shorter one.
std::string_view Struct::BytesOf(const Field& field) const {
  // The start is limited because `substr` throws beyond the end: with 3 bytes left, a field at
  // offset 4 reads as empty.
  return std::string_view(structure_)
      .substr(std::min(field.offset, structure_.size()), field.length);
}

void Struct::Store(const Field& field, std::string_view bytes) {
  // Restores the length that a shorter record has lost. The encoded bytes are as long as the
  // field, so the replacement does not shift what follows.
  structure_.resize(std::max(structure_.size(), field.offset + field.length), '\0');
  structure_.replace(field.offset, field.length, bytes);
}

bool Struct::Write(Field& field, const Value& value) {
  if (field.type == StructType::kPointer && value.is_text()) {
    FreeBlockOf(field);
    if (!value.text().empty()) field.block = memory_.Allocate(value.text(), this);
    Store(field, num2dword(field.block));
    return true;
  }
  const std::optional<std::string> bytes = EncodeField(field.type, value, field.length);
  if (!bytes) return Check(false, kIncorrectType);
  // Writing back the address of the field's own block keeps that block; a different address
  // releases it.
  if (buf2dword(*bytes) != field.block) FreeBlockOf(field);
  Store(field, *bytes);
  return true;
}

void Struct::FreeBlockOf(Field& field) {
  if (field.block != 0) memory_.Free(std::exchange(field.block, 0), this);
}

Value Struct::Decode(StructType type, std::string_view bytes, const Field* field) {
  if (type == StructType::kPointer) return ReadBlock(buf2dword(bytes));
  if (type != StructType::kStruct) return DecodeField(type, bytes);
  if (!field || !field->nested) {
    Check(false, "STRUCT Object Data Item Not Found");
    return Value::Null();
  }
  // The caller gets the nested object itself. Changes made directly on it do not reach this record
  // until it is assigned back, and the next read of the field overwrites them.
  NestedOf(*field)->Structure_Assign(bytes);
  return field->nested;
}

std::string Struct::ReadBlock(Address address) const {
  const std::optional<std::string> bytes = memory_.Read(address);
  Check(bytes.has_value(), "Could not determine length of string.");
  return bytes.value_or("");
}

bool Struct::Check(bool holds, std::string_view assertion) const {
  runtime::Assert(settings_, holds, assertion);
  return holds;
}

Struct_NETRESOURCE::Struct_NETRESOURCE(const runtime::Settings& settings, MemoryBlocks& memory)
    : Struct(settings, memory, "Struct_NETRESOURCE") {
  // The order is the layout: four longs fill bytes 0 to 15 and four pointers bytes 16 to 31. The
  // number 0 gives a null pointer and makes no block.
  for (const char* name : {"dwScope", "dwType", "dwDisplayType", "dwUsage"}) {
    AddField(name, "DWORD", 0);
  }
  for (const char* name : {"lpLocalName", "lpRemoteName", "lpComment", "lpProvider"}) {
    AddField(name, "@STRING", 0);
  }
}

}  // namespace util
