#pragma once

#include <functional>

#include "runtime/binding/library.h"
#include "runtime/names.h"
#include "runtime/settings.h"
#include "runtime/value.h"

namespace runtime {

using PureFunction = std::function<Value(const Settings&, Arguments)>;

// The built-in functions that only compute, and that an index key may therefore use.
const NameMap<PureFunction>& PureFunctions();

// Adds those, and the built-in functions that reach the clock, objects and the screen.
void BindBuiltInFunctions(Library& library);

}  // namespace runtime
