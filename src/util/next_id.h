#pragma once

#include <string_view>

#include "runtime/runtime.h"

namespace util {

// What NextID answers, after telling the user, when it has no ID to give.
enum class NextIdFailure {
  kMissingArgument = -1,
  kAliasNotOpen = -2,
  kFieldNotNumeric = -3,
  kCounterNotLockable = -4,
  kNoSecondOpeningToCount = -5,
  kNoSecondOpeningToCheck = -6,
};

// An ID for a numeric field that no record of the table has and no other user is given.
//
// `tag` orders the table by the field and saves a scan. `start_routine` is the name of a procedure,
// or an expression, that gives the very first ID; without one, that follows the table's highest.
// When the selected area holds the table, its current record is left locked.
double NextID(runtime::Runtime& runtime, std::string_view alias, std::string_view field,
              std::string_view tag = {}, std::string_view start_routine = {});

}  // namespace util
