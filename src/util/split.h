#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace util {

// Cuts `text` at every line end: CR LF, CR or LF. There is always one more line than line ends.
std::vector<std::string> SplitLines(std::string_view text);

// Cuts `text` at every `separator` and at every line end, keeping empty pieces.
// The last piece always carries one added blank, which callers rely on: "a,b," gives "a", "b", " ".
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Splits into rows and each row into columns. Short rows are filled up with empty texts.
std::vector<std::vector<std::string>> Split(std::string_view text, std::string_view row_separator,
                                            std::string_view column_separator);

// The items of a list that is separated by blanks or commas; double quotes keep an item together.
// A list without items gives one empty item.
std::vector<std::string> QuoteSplit(std::string_view list);

}  // namespace util
