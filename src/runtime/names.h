#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/ascii.h"

namespace runtime {

// Names of variables, members, procedures and classes are case-blind. They begin with a letter or
// an underscore and go on with those or digits.
bool IsNameStart(char c);
bool IsNameCharacter(char c);
bool IsValidName(std::string_view name);

// Throws ErrorCode::kInvalidArgument unless `name` is valid.
void RequireValidName(std::string_view name);

template <typename T>
using NameMap = std::map<std::string, T, base::LessIgnoreCase>;

// An underscore and nine letters or digits taken from the clock, never the same twice in a process.
std::string UniqueName();

}  // namespace runtime
