#pragma once

#include <optional>
#include <string_view>

#include "runtime/runtime.h"
#include "runtime/tables/work_area.h"

// Routines for open tables: their records, tags and locks.
namespace util {

// Makes a blank record the current one: a deleted one that can be locked, or else a new one.
void SalvageRecord(runtime::WorkArea& area, runtime::Settings& settings);

// SalvageRecord, then the assignments ("field WITH value"). A first text that is no assignment is
// the alias. Returns the record's number, or false when the alias is not open.
runtime::Value SalvageRec(runtime::Runtime& runtime, runtime::Arguments arguments);

constexpr std::string_view kSecondOpeningAlias = "NextIDWrk";

// Opens the alias's table a second time, in a free area, in place of any earlier second opening.
// False when the alias is not open.
bool UseAgain(runtime::Runtime& runtime, std::string_view alias);

// A tag's name is compared with `name` under the rule in force, case-blind. An area is an alias or
// a number; anything else stands for the selected one.
bool IsTag(runtime::Runtime& runtime, std::string_view name, const runtime::Value& area = {});
int TagNum(runtime::Runtime& runtime, std::string_view name);  // From 1; 0 when absent.

// Whether another user holds the area's current record.
bool IsLocked(runtime::Runtime& runtime, const runtime::Value& area = {});

}  // namespace util
