#pragma once

#include <cstdint>
#include <string>

// The words in which a table is described: its fields, its tags and how it is opened.
namespace runtime {

// Records count from 1. Wide enough for any number a caller may ask for.
using RecordNumber = std::int64_t;

// Each value is the letter that stands for the type in a table's header.
enum class FieldType : char {
  kText = 'C',
  kNumber = 'N',
  kFloat = 'F',
  kDate = 'D',
  kLogical = 'L',
  kMemo = 'M',
  kGeneral = 'G',
  kInteger = 'I',
  kDouble = 'B',
  kCurrency = 'Y',
  kDateTime = 'T',
};

struct Field {
  std::string name;  // Up to 10 characters; upper case once it belongs to a table.
  FieldType type = FieldType::kText;
  int width = 0;  // Matters for text, number and float; the other types have their own.
  int decimals = 0;
  bool nullable = false;

  bool IsText() const { return type == FieldType::kText; }
  bool IsMemo() const { return type == FieldType::kMemo || type == FieldType::kGeneral; }
  bool IsNumeric() const {
    return type == FieldType::kNumber || type == FieldType::kFloat || type == FieldType::kInteger ||
           type == FieldType::kDouble || type == FieldType::kCurrency;
  }
};

// One order of a table's structural index.
struct TagDefinition {
  std::string name;         // Up to 10 characters; upper case once it belongs to a table.
  std::string key;          // An expression over the record.
  std::string filter = {};  // A condition for the records that the tag covers; empty for all.
  bool descending = false;
  bool unique = false;  // Covers only the first record with each key.
};

enum class TableFormat {
  kCurrent,  // Version byte 0x30: binary field types and nulls.
  kOlder,    // Version byte 0x03, or 0xF5 with a memo file.
};

enum class TableAccess { kShared, kExclusive };

}  // namespace runtime
