#pragma once

#include <string_view>

#include "runtime/runtime.h"

namespace util {

// The keyboard side of a pop-up calendar for the entry field that has the focus, which edits a
// table field or else a variable. An application calls it with the step "WHEN" on entering a field
// and "VALID" on leaving it; it gives `result` back, so that it can stand in both conditions.
//
// In between, "+" and "-" move a date by a day, and "?" brings up the application's window named
// "calendar", which edits the variable `_DiaryDate` until Enter or Ctrl+End takes that date or Esc
// drops it. These keys run the steps "+", "-", "?", "ENTER" and "ESC".
runtime::Value Calendar(runtime::Runtime& runtime, std::string_view step, bool is_table_field,
                        const runtime::Value& result = {});

}  // namespace util
