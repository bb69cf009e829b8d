#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/array.h"
#include "runtime/settings.h"

// Routines over the run time's arrays. Rows, columns and positions count from 1.
namespace util {

// Adds 1 to `count`, grows the array to that many rows if it has fewer, and stores `values` in that
// row; a one-dimensional array takes the first alone. Gives the new count.
int AddToArray(runtime::Array& array, int& count, std::span<const runtime::Value> values);

// Whether the arrays are exactly alike for as far as the shorter one goes.
bool aComp(const runtime::Array& first, const runtime::Array& second);

// The row of the first element that equals `value` under the comparison rule in force, or 0.
// `start` and `count` limit the search and count elements, not rows.
int aScanRow(const runtime::Settings& settings, const runtime::Array& array,
             const runtime::Value& value, std::optional<int> start = {},
             std::optional<int> count = {});

// Makes `target` a copy of a block of `source`. A bound below 1 stands for the edge of the source.
void SliceArray(const runtime::Array& source, runtime::Array& target, int rowFrom, int rowTo,
                std::optional<int> colFrom = {}, std::optional<int> colTo = {});

// The values as texts, joined without any quoting. The separators default to "," and CR LF.
std::string aToCsv(const runtime::Settings& settings, const runtime::Array& array,
                   std::optional<std::string> separator = {},
                   std::optional<std::string> row_separator = {});

// Makes `array` a one-dimensional array of these texts and gives their number.
int StoreTexts(runtime::Array& array, const std::vector<std::string>& texts);

// The two forms of `Split` (split.h) into an array, rows at `sep1` and columns at `sep2`; gives the
// number of rows. With one separator the array never shrinks: elements that are left over become
// empty texts.
int SplitIntoArray(runtime::Array& array, std::string_view text, std::string_view sep1,
                   std::optional<std::string_view> sep2);

}  // namespace util
