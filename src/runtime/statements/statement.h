#pragma once

#include <string_view>

#include "runtime/value.h"

namespace runtime {

class Runtime;

// Runs one statement (docs/statements.md) in the running program. A failure is thrown; wrap the
// call in `Runtime::Attempt` to offer it to the error handler.
void Execute(Runtime& runtime, std::string_view statement);

// The value of an expression.
Value Evaluate(Runtime& runtime, std::string_view expression);

// Stores into a variable ("due", "m.due"), an element ("days(2)") or a property ("form.caption").
void Assign(Runtime& runtime, std::string_view target, const Value& value);

}  // namespace runtime
