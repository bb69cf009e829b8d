#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The order and separator of a date written as text.
enum class DateFormat {
  kAmerican,
  kAnsi,
  kBritish,
  kFrench,
  kGerman,
  kItalian,
  kJapan,
  kTaiwan,
  kUsa,
  kMdy,
  kDmy,
  kYmd,
};

// How long a lock that someone else holds is tried again.
struct LockRetry {
  enum class Unit { kAttempts, kSeconds };

  int count = 1;
  Unit unit = Unit::kAttempts;
};

// What the SET statement changes. To change one for a while, copy it and put it back afterwards.
struct Settings {
  // Off is the prefix rule: a text equals another when it begins with it. See `TextEquals`.
  bool exact = false;
  // Records marked as deleted are passed over when moving, seeking and scanning.
  bool hide_deleted = false;
  // Tables open exclusively unless the caller says otherwise.
  bool exclusive = false;
  LockRetry lock_retry;
  DateFormat date_format = DateFormat::kAmerican;
  bool assertions = false;
  // A variable passed in a function-style call receives what the procedure stores in it.
  // DO ... WITH and arguments written with "@" always do.
  bool pass_by_reference = false;
  // Folders searched for tables and programs after the current one.
  std::vector<std::string> search_path;
};

// Throws ErrorCode::kAssertionFailed with `message` when assertions are on and `holds` is false.
void Assert(const Settings& settings, bool holds, std::string_view message);

// The path under which a file of this name exists: as it stands, else in the search path.
std::optional<std::string> LocateFile(const Settings& settings, const std::string& name);

}  // namespace runtime
