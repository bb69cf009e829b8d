#pragma once

#include <optional>
#include <string_view>

#include "runtime/tables/data_environment.h"

namespace util {

// Returns to a record number that was noted earlier, in the table `alias` or else the selected one.
// Below 1 is the beginning of the file and beyond the last record its end.
//
// Gives the record number of the selected table, whichever was moved; 0 when either is not open.
runtime::RecordNumber RetTo(const runtime::DataEnvironment& tables, runtime::RecordNumber record,
                            std::optional<std::string_view> alias = {});

}  // namespace util
