/*
 * Prints a record for a person to read: the class name, all bytes in decimal, then a line per
 * field with its name, type, value and bytes. Values come through Decode, which also brings each
 * nested structure up to date before its own dump is indented below its field.
 */
#include <algorithm>

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/object.h"
#include "util/struct.h"

namespace util {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Decimals(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    // Without the cast a byte of 200 could print as -56. Three digits at most leave a space before
    // each number.
    text += base::PadLeft(std::to_string(static_cast<unsigned char>(byte)), 4);
  }
  return text;
}

// A column that is as wide as the longest text that it has held so far.
std::string Column(std::string_view text, std::size_t& width) {
  // The caller keeps the width from line to line; lines already written are not realigned.
  width = std::max(width, text.size());
  return "  " + base::PadRight(text, width);
}

std::string Indented(std::string_view dump) {
  std::string text;
  // Text after the last line end would be dropped, but a dump ends with one.
  for (std::size_t end = 0; (end = dump.find(kLineEnd)) != std::string_view::npos;) {
    text.append(base::TrimRight("  " + std::string(dump.substr(0, end)))).append(kLineEnd);
    dump.remove_prefix(end + kLineEnd.size());
  }
  return text;
}

}  // namespace

std::string Struct::DebugShowStruct() {
  std::string dump = "Structure Class " + class_name_;
  dump.append(kLineEnd).append(Decimals(structure_)).append(kLineEnd);
  std::size_t name_width = 15;
  std::size_t type_width = 10;
  std::size_t value_width = 20;
  for (const Field& field : fields_) {
    const Value value = Decode(field.type, BytesOf(field), &field);
    Struct* nested = runtime::Unwrap<Struct>(value);
    const std::string text =
        nested ? "(struct " + nested->class_name_ + ")" : runtime::ToText(value, settings_);
    dump += Column(field.name, name_width);
    dump += Column(field.type_name, type_width);
    dump += Column(text, value_width);
    dump.append(":").append(Decimals(BytesOf(field))).append(kLineEnd);
    if (nested) dump += Indented(nested->DebugShowStruct());
  }
  return dump;
}

}  // namespace util
