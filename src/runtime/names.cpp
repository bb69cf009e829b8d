#include "runtime/names.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "base/ascii.h"
#include "runtime/error.h"

namespace runtime {

bool IsNameStart(char c) { return c == '_' || base::IsLetter(c); }

bool IsNameCharacter(char c) { return IsNameStart(c) || base::IsDigit(c); }

bool IsValidName(std::string_view name) {
  constexpr std::size_t kMaxLength = 128;
  return !name.empty() && name.size() <= kMaxLength && IsNameStart(name.front()) &&
         std::all_of(name.begin(), name.end(), IsNameCharacter);
}

void RequireValidName(std::string_view name) {
  if (IsValidName(name)) return;
  throw Error(ErrorCode::kInvalidArgument, "\"" + std::string(name) + "\" is not a valid name.");
}

std::string UniqueName() {
  static constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static std::uint64_t last = 0;

  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  last = std::max(last + 1, static_cast<std::uint64_t>(now.count()));

  std::string name(10, '_');
  std::uint64_t rest = last;
  for (std::size_t i = name.size() - 1; i > 0; --i, rest /= kDigits.size()) {
    name[i] = kDigits[rest % kDigits.size()];
  }
  return name;
}

}  // namespace runtime
