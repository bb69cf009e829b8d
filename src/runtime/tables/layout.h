#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tables/structure.h"

namespace runtime {

// The header of a table file: where its records begin, and where each field lies in a record.
struct Layout {
  static constexpr std::size_t kFixedHeaderSize = 32;
  static constexpr std::size_t kFlagsAt = 28;
  static constexpr unsigned char kHasIndexFlag = 1;

  struct Place {
    std::size_t offset = 0;
    std::optional<std::size_t> null_bit = {};  // Counted from the start of the record.
  };

  // For a new table. Throws Error when the format cannot have these fields.
  static Layout For(std::vector<Field> fields, TableFormat format);
  // The size of the whole header, from its fixed part.
  static std::size_t HeaderSize(std::string_view fixed_header);
  // Nothing when the header contradicts itself or needs what we cannot read.
  static std::optional<Layout> Decode(std::string_view header);

  // The header of a table without records and without an index.
  std::string Encode() const;

  std::optional<std::size_t> Find(std::string_view field) const;
  bool HasMemos() const;

  TableFormat format = TableFormat::kCurrent;
  bool has_index = false;
  std::size_t header_size = 0;
  std::size_t record_size = 1;  // The deleted mark comes first.
  std::vector<Field> fields;
  std::vector<Place> places;  // One for each field.
};

}  // namespace runtime
