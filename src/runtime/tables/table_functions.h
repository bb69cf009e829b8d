#pragma once

#include "runtime/binding/library.h"
#include "runtime/tables/data_environment.h"
#include "runtime/value.h"

namespace runtime {

// Adds the table functions of docs/statements.md, through which expressions and packages reach
// tables.
void BindTableFunctions(Library& library);

// The table that an optional argument stands for: an alias, an area's number, or else the selected
// area. Null when it holds none.
WorkArea* AreaMeant(const DataEnvironment& tables, const Value& argument);

}  // namespace runtime
