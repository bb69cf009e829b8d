#include "util/split.h"

#include <algorithm>

#include "base/ascii.h"

namespace util {
namespace {

bool IsBlank(std::string_view text) { return base::Trim(text).empty(); }

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> pieces(1);
  char previous = 0;
  for (const char c : text) {
    if (c != '\r' && c != '\n') {
      pieces.back() += c;
    } else if (c == '\r' || previous != '\r') {
      pieces.emplace_back();
    }
    previous = c;
  }
  return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  return SplitLines(base::ReplaceAll(text, separator, "\r\n") + ' ');
}

std::vector<std::vector<std::string>> Split(std::string_view text, std::string_view row_separator,
                                            std::string_view column_separator) {
  std::vector<std::vector<std::string>> rows;
  std::size_t width = 0;
  for (const std::string& row : Split(text, row_separator)) {
    rows.push_back(Split(row, column_separator));
    width = std::max(width, rows.back().size());
  }
  for (auto& row : rows) row.resize(width);
  return rows;
}

std::vector<std::string> QuoteSplit(std::string_view list) {
  std::vector<std::string> items(1);
  std::string item;
  const auto store = [&] {
    if (!IsBlank(items.front())) items.emplace_back();
    items.back() = item;
    item.clear();
  };
  bool quoted = false;
  for (const char c : list) {
    const bool ends_item = c == '"' || (!quoted && (c == ' ' || c == ','));
    if (!ends_item) {
      item += c;
      continue;
    }
    if (quoted || !item.empty()) store();
    quoted = c == '"' && !quoted;
  }
  if (!IsBlank(item)) store();
  return items;
}

}  // namespace util
