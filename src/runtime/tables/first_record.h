#pragma once

#include <map>
#include <string>
#include <string_view>

// For small tables that hold settings in their one record, such as key files. These need no work
// area, and keep the file open only for the moment. Failures throw Error or base::FileError.
namespace runtime {

// The text fields of the first record at their full widths, by upper-case name. Fields of other
// types are left out; a table without records gives blanks.
std::map<std::string, std::string> ReadFirstRecordTexts(const std::string& path);

// Writes one text field of the first record; a text too long for it is an error. The file is
// replaced as a whole, so that whatever fails it has its old content or its new one. Only a table
// that is open elsewhere, or that has an index to keep in step, is changed in place instead, and
// changed back on failure.
void RewriteFirstRecordText(const std::string& path, std::string_view field, std::string_view text);

}  // namespace runtime
