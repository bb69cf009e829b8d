#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/settings.h"
#include "runtime/value.h"
#include "util/memory_blocks.h"
#include "util/struct_types.h"

namespace util {

// A record of bytes such as Windows functions take, declared field by field and then read and
// written by field. The blocks that its "@STRING" fields point to are its own when it made them,
// and go with it; an address that the caller supplies is never freed.
//
// An index is a field's number (from 1), its name, or "name.subname" for a field of a nested
// structure. A developer's mistake raises an assertion when the settings ask for them.
class Struct {
 public:
  using Address = MemoryBlocks::Address;
  using Value = runtime::Value;

  struct Field {
    std::string name;  // Upper case.
    std::string type_name;
    StructType type;
    std::size_t offset;
    std::size_t length;
    runtime::ObjectPtr nested = {};
    Address block = 0;  // The last one made for this field.
  };

  Struct(const runtime::Settings& settings, MemoryBlocks& memory,
         std::string class_name = "Struct");
  Struct(const Struct&) = delete;
  Struct& operator=(const Struct&) = delete;
  virtual ~Struct() { Destroy(); }

  // False, and nothing is added, when there is no such type or the value is not of it.
  bool AddField(std::string_view name, std::string_view type_name, const Value& value);
  void AddToStructure(std::string_view bytes) { structure_ += bytes; }
  const std::vector<Field>& fields() const { return fields_; }

  // An index that names no field reads as null and writes nothing. A value of the wrong type
  // throws runtime::Error.
  Value Fld_Access(const Value& index);
  void Fld_Assign(const Value& value, const Value& index);

  const std::string& structure() const { return structure_; }
  // A text is filled or cut to the record's length, unless `bypassstructureprotection` is set.
  // Anything else changes nothing.
  void Structure_Assign(const Value& bytes);
  bool bypassstructureprotection = false;

  // The conversions themselves; null for what does not convert. A block made by ValToType or
  // StructureToPtr is the caller's, to be given to FreePtr.
  Value TypeLen(std::string_view type_name, const Value& value) const;
  Value ValToType(const Value& value, std::string_view type_name,
                  std::optional<std::size_t> length);
  Value TypeToVal(std::string_view bytes, std::string_view type_name, const Value& field_number);
  Address StructureToPtr();
  void PtrToStructure(Address address);
  void FreePtr(Address address);

  std::string DebugShowStruct();

  // Frees the blocks and lets go of the nested structures.
  void Destroy();

 private:
  struct Target {
    Field* field = nullptr;
    std::optional<std::string> subname = {};
  };

  Target Find(const Value& index);
  bool Holds(const Struct* other) const;
  std::string_view BytesOf(const Field& field) const;
  void Store(const Field& field, std::string_view bytes);
  bool Write(Field& field, const Value& value);
  void FreeBlockOf(Field& field);
  Value Decode(StructType type, std::string_view bytes, const Field* field);
  std::string ReadBlock(Address address) const;
  bool Check(bool holds, std::string_view assertion) const;

  const runtime::Settings& settings_;
  MemoryBlocks& memory_;
  std::string class_name_;
  std::string structure_;
  std::vector<Field> fields_;
};

// The 32-bit form of the record that describes a network resource.
class Struct_NETRESOURCE : public Struct {
 public:
  Struct_NETRESOURCE(const runtime::Settings& settings, MemoryBlocks& memory);
};

}  // namespace util
