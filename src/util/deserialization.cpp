// The reading half of serialization.h.

#include "base/ascii.h"
#include "runtime/conversion.h"
#include "runtime/error.h"
#include "util/serialization.h"

namespace util {
namespace {

using runtime::Value;

constexpr std::size_t kAbsent = std::string_view::npos;

[[noreturn]] void FailIncomplete() {
  throw runtime::Error(runtime::ErrorCode::kInvalidArgument, "The serialised text is incomplete.");
}

// From the first property to the end of the outermost object.
std::string_view Body(std::string_view text) {
  const std::string lower = base::ToLower(text);
  // The last closing tag ends the outermost object, so those of nested objects stay in the body.
  // Lower case keeps the length, and positions found in the copy hold for `text`.
  const std::size_t end = lower.rfind("</object>");
  if (end == kAbsent) FailIncomplete();
  const std::size_t start = lower.find("<property");
  // Without a property, `start` is the largest possible value, so this comparison also covers that
  // case and gives an empty body.
  return start < end ? text.substr(start, end - start) : "";
}

// Removes the first row, and the line end or closing tag after it, from `text`.
std::string_view TakeRow(std::string_view& text) {
  constexpr std::string_view kClosingTag = "</property>";
  for (std::size_t end = 0; end < text.size(); ++end) {
    const bool closes =
        text[end] == '<' && base::StartsWithIgnoreCase(text.substr(end), kClosingTag);
    // Of a CR and LF pair the CR ends the row, and the LF then yields an empty row, which the
    // caller skips for want of a name.
    if (closes || text[end] == '\r' || text[end] == '\n') {
      const std::string_view row = text.substr(0, end);
      text.remove_prefix(end + (closes ? kClosingTag.size() : 1));
      return row;
    }
  }
  // No end was found: the remainder is the last row, and emptying `text` ends the caller's loop.
  return std::exchange(text, {});
}

std::string_view After(std::string_view text, std::string_view marker) {
  const std::size_t found = base::FindIgnoreCase(text, marker);
  return found == kAbsent ? "" : text.substr(found + marker.size());
}

Value RowValue(std::string_view row) {
  // Runs on to the end of the row, past the closing quote, so the tests below compare beginnings.
  const std::string type = base::ToUpper(After(row, "type=\""));
  const std::string_view content = After(row, ">");
  // Taken before the trimming, since blanks belong to a text.
  if (type.starts_with('C')) return content;

  const std::string_view literal = base::Trim(content);
  if (type.starts_with('D')) {
    const std::optional<Value> point = runtime::ParseDateLiteral(literal);
    // A literal with a time is accepted for DATETIME but gives null under DATE.
    if (point && (point->is_date() || type.starts_with("DATETIME"))) return *point;
  } else if (type.starts_with('N')) {
    if (const std::optional<double> number = runtime::ParseNumber(literal)) return *number;
  } else if (type.starts_with('L')) {
    if (base::EqualsIgnoreCase(literal, ".T.")) return true;
    if (base::EqualsIgnoreCase(literal, ".F.")) return false;
  }
  return Value::Null();
}

}  // namespace

runtime::ObjectPtr DeSerializeObject(std::string_view text) {
  auto object = std::make_shared<runtime::Object>();
  runtime::NameMap<int> depths;  // From which each property was read.
  int depth = 0;
  for (std::string_view rest = Body(text); !rest.empty();) {
    const std::string_view row = TakeRow(rest);
    if (base::StartsWithIgnoreCase(base::TrimLeft(row), "<object")) ++depth;
    if (base::StartsWithIgnoreCase(base::TrimLeft(row), "</object>")) --depth;

    const std::string_view quoted = After(row, "name=\"");
    const std::string name(quoted.substr(0, quoted.find('"')));
    // Equal sizes mean that there is no name or that its closing quote is missing.
    if (name.size() == quoted.size() || !runtime::IsValidName(name)) continue;
    int& known_depth = depths.try_emplace(name, depth).first->second;
    // The property nearest the outermost object wins, wherever it stands. A name read at depth 0
    // is not replaced from depth 1, but the reverse happens, and at equal depth the later one
    // wins.
    if (known_depth < depth) continue;
    known_depth = depth;
    object->AddProperty(name, RowValue(row));
  }
  // Body has cut off the last closing tag. In a text broken off after a nested object that was the
  // nested one's, so its opening is left uncounted and the depth stays at 1.
  if (depth > 0) FailIncomplete();
  return object;
}

}  // namespace util
