#pragma once

#include <map>
#include <string>
#include <string_view>

namespace runtime {

// Names of variables, members, procedures and classes are case-blind. They begin with a letter or
// an underscore and go on with those or digits.
bool IsNameStart(char c);
bool IsNameCharacter(char c);
bool IsValidName(std::string_view name);

// Throws ErrorCode::kInvalidArgument unless `name` is valid.
void RequireValidName(std::string_view name);

struct NameOrder {
  using is_transparent = void;
  bool operator()(std::string_view left, std::string_view right) const;
};

template <typename T>
using NameMap = std::map<std::string, T, NameOrder>;

// An underscore and nine letters or digits taken from the clock, never the same twice in a process.
std::string UniqueName();

}  // namespace runtime
