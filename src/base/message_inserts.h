// The inserts of Windows' message texts, filled in without handing FormatMessage any arguments.
#pragma once

#include <string>
#include <string_view>

namespace base {

// `message` with each insert ("%1" to "%99", also with a format such as "%1!s!") replaced by
// `subject`, and "%%" by "%". Any other "%" stays. Nothing in `subject` is read as an insert.
std::string FillInserts(std::string_view message, std::string_view subject);

}  // namespace base
